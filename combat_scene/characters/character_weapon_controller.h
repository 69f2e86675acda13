#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "foundation/namespaces.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {

/// Lets timelines hide a character's weapon, or pull it out of the hand towards a pose in the world.
class CharacterWeaponController final : public Component {
 public:
  struct Weapon {
    void SetToWorldSpace() const;
    void Update();
    /// Clips need not animate the weapon's node, so nothing else would undo a pull.
    void ReturnToHand();

    Ref<SceneObject> WeaponNode;
    Ref<SceneObject> WorldNode;
    float Lerp = 0;
    std::optional<std::pair<Vec3, Quat>> PoseInHand;

    BOOST_DESCRIBE_CLASS(Weapon, (), (WeaponNode, WorldNode), (), ())
  };

  void SetWeaponArtActive(bool shouldBeActive);
  /// Puts the world node where the weapon is now.
  void SetToWorldSpace(bool affectRightWeapon) { WeaponOf(affectRightWeapon).SetToWorldSpace(); }
  void LerpTowardsWorld(bool affectRightWeapon, float amount) { WeaponOf(affectRightWeapon).Lerp = amount; }

 private:
  void OnEnable() override { SetActiveWeaponArtActive(); }
  void OnUpdate() override;
  void OnLateUpdate() override;
  void SetActiveWeaponArtActive();
  Weapon& WeaponOf(bool isRight) { return isRight ? _rightWeapon : _leftWeapon; }

  std::vector<Ref<SceneObject>> _weaponArts;
  Weapon _leftWeapon;
  Weapon _rightWeapon;

  Ref<SceneObject> _activeWeaponArt;

  BOOST_DESCRIBE_CLASS(CharacterWeaponController, (Component), (), (), (_weaponArts, _leftWeapon, _rightWeapon))
};

}  // namespace Zendra::Vantorra::Game
