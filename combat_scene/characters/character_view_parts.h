#pragma once

#include <string>
#include <vector>

#include "combat_scene/characters/target_view.h"
#include "rules/characters/character_color.h"

namespace Zendra::Vantorra::Platform {
class AnimationController;
class SkinnedMeshRenderer;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {

class CharacterEffectManager;
class CharacterInputEventHandler;
class CharacterView;
class CharacterWeaponController;
class RotateTowardsCamera;
class TimelineChooser;

/// The components that make up a character's model. Any of them may be missing.
struct CharacterViewComponents {
  /// The object that turns towards the camera.
  Ref<SceneObject> CharacterRoot() const;

  void SetColor(CharacterColor combatantColor) const;
  void SetModelColor(CharacterColor combatantColor) const;
  void SetEffectColor(CharacterColor combatantColor) const;
  void SetRotationTowardsCamera(float amount) const;

  /// Looks for all but the weapon controller.
  void GetComponents(CharacterView& owner);
  /// Adds those that are missing.
  void AutoSetup(CharacterView& owner);

  Ref<Game::TimelineChooser> TimelineChooser;
  Ref<AnimationController> Animator;
  Ref<CharacterEffectManager> EffectManager;
  Ref<Game::RotateTowardsCamera> RotateTowardsCamera;
  Ref<Game::CharacterInputEventHandler> CharacterInputEventHandler;
  Ref<CharacterWeaponController> WeaponController;
  std::vector<Ref<SkinnedMeshRenderer>> SkinnedMeshRenderers;
};
BOOST_DESCRIBE_STRUCT(CharacterViewComponents, (),
                      (TimelineChooser, Animator, EffectManager, RotateTowardsCamera, CharacterInputEventHandler,
                       WeaponController, SkinnedMeshRenderers))

BOOST_DEFINE_ENUM_CLASS(LocatorType, Target, CharacterBar, LandingSkillStart)

/// Marks a point that belongs to a character.
class CharacterViewLocator final : public Component {
 public:
  LocatorType IsType() const { return _type; }
  void SetType(LocatorType type) { _type = type; }

 private:
  LocatorType _type = LocatorType::Target;

  BOOST_DESCRIBE_CLASS(CharacterViewLocator, (Component), (), (), (_type))
};

struct CharacterViewLocatorManager {
  /// Moves the target locator there; without a target it stays.
  void SetTarget(const Ref<TargetView>& target) const;
  void SetLandingSkillPositions(Vec3 startPosition, Vec3 endPosition) const;

  void GetComponents(CharacterView& owner);
  /// Adds those that are missing.
  void AutoSetup(CharacterView& owner);

  Ref<CharacterViewLocator> TargetLocator;
  Ref<CharacterViewLocator> CharacterBarLocator;
  Ref<CharacterViewLocator> LandingSkillStartLocator;
  Ref<SceneObject> HeadAnchor;
};
BOOST_DESCRIBE_STRUCT(CharacterViewLocatorManager, (),
                      (TargetLocator, CharacterBarLocator, LandingSkillStartLocator, HeadAnchor))

}  // namespace Zendra::Vantorra::Game
