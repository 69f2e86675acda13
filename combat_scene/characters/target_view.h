#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundation/namespaces.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {

class TargetView;

struct CharacterViewPhotoStudioPortraitData {
  Ref<SceneObject> LookAtJoint;
  float CameraDistance = 7;
  Vec3 Rotation{0, -30, 0};
};
BOOST_DESCRIBE_STRUCT(CharacterViewPhotoStudioPortraitData, (), (LookAtJoint, CameraDistance, Rotation))

/// How a photo studio frames the model.
struct CharacterViewPhotoStudioData {
  Vec3 Offset{0};
  Vec3 Rotation{0, 180, 0};
  Vec3 Scale{1};
  CharacterViewPhotoStudioPortraitData PortraitData;
};
BOOST_DESCRIBE_STRUCT(CharacterViewPhotoStudioData, (), (Offset, Rotation, Scale, PortraitData))

struct CharacterViewData {
  void SetValues(float radius, float height);
  /// Measures the model's largest skin, unless every size is given.
  void AutoSetup(TargetView& view);

  float Radius = 0.5f;
  float Height = 1.5f;
  /// Decides a hero's place in the formation.
  float NormalizedSize = 1;
  /// Degrees by which it turns towards the camera.
  float RotationOffset = 0;
  bool Recolorable = true;
  CharacterViewPhotoStudioData PhotoStudioData;
};
BOOST_DESCRIBE_STRUCT(CharacterViewData, (),
                      (Radius, Height, NormalizedSize, RotationOffset, Recolorable, PhotoStudioData))

/// What a timeline needs to know of an ability's result.
class IAbilityViews {
 public:
  virtual ~IAbilityViews() = default;

  /// May be none.
  virtual Ref<TargetView> SelectedTargetView() const = 0;
  /// Everyone whom the ability affected.
  virtual std::vector<Ref<TargetView>> TargetsViews() const = 0;
};

/// Anything that an ability can aim at.
class TargetView : public Component {
 public:
  const CharacterViewData& ViewData() const { return _data; }
  /// Of the last ability that it played; may be null.
  const std::shared_ptr<IAbilityViews>& AbilityResult() const { return _abilityResult; }
  virtual void SetAbilityResult(std::shared_ptr<IAbilityViews> result) { _abilityResult = std::move(result); }

  /// Effects on it are placed below this.
  virtual Ref<SceneObject> EffectParent() const = 0;
  /// Where projectiles and beams hit it.
  virtual Ref<SceneObject> ParticleHitPosition() const = 0;

 protected:
  CharacterViewData _data;

 private:
  std::shared_ptr<IAbilityViews> _abilityResult;

  BOOST_DESCRIBE_CLASS(TargetView, (Component), (), (_data), ())
};

}  // namespace Zendra::Vantorra::Game
