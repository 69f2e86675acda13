#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat_scene/characters/character_view_parts.h"
#include "commons/event.h"
#include "foundation/loaders/view_loaders.h"

namespace Zendra::Vantorra::Platform {
class CameraBlender;
class CapsuleCollider;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {

/// The root of every character's model: what presenters and timelines may do with it.
class CharacterView final : public TargetView, public ILoadedView {
 public:
  static constexpr const char* CharacterShader = "Vantorra/Character Matcap";
  static constexpr const char* StealthShader = "Vantorra/Character Stealth";
  static constexpr const char* StealthProperty = "_Stealth";

  /// Further calls change nothing.
  void Initialize() override;
  /// Drops everyone who listens to `Selected` and `Hold`.
  void Terminate();

  const CharacterViewComponents& Components() const { return _components; }
  const CharacterViewLocatorManager& Locators() const { return _locators; }
  Ref<SceneObject> CharacterRoot() const { return _components.CharacterRoot(); }
  const Ref<AnimationController>& Animator() const { return _components.Animator; }
  const Ref<CapsuleCollider>& Collider() const { return _collider; }
  Ref<SceneObject> EffectParent() const override;
  Ref<SceneObject> ParticleHitPosition() const override { return _locators.HeadAnchor; }

  /// Also plays the timeline that goes with the trigger, if there is one.
  void TriggerAnimation(const std::string& eventName);
  void ResetAnimationTrigger(const std::string& trigger);
  void SetBoolOnAnimator(const std::string& eventName, bool value);
  void PlayArrival();
  /// Sets the trigger and lasts as long as the state that it leads to.
  Routine PlayAnimation(std::string triggerName);
  /// These two end as those of `TimelineChooser` do.
  Task<> PlayAbilityTimelineAsync(int abilityIndex, std::function<void()> onCompleted = {});
  Task<> PlayLandingSkill(std::function<void()> onCompleted, bool isShortVersion);

  void SetLandingSkillPositions(Vec3 startPosition, Vec3 endPosition);
  void SetTarget(const Ref<TargetView>& target) { _locators.SetTarget(target); }
  void SetTargets(std::vector<Ref<TargetView>> targets);
  /// Aims the timelines at the result's targets.
  void SetAbilityResult(std::shared_ptr<IAbilityViews> result) override;
  /// Of the ability that is being shown, less those that are gone.
  std::vector<Ref<TargetView>> AbilityTargets() const;
  /// Of its last result, or else those that it was given.
  std::vector<Ref<TargetView>> ResultTargets() const;
  void SetCameraRigBlender(Ref<CameraBlender> blender);

  CharacterColor GetColor() const { return _characterColor; }
  void SetColor(CharacterColor heroColor);
  void SetRotationTowardsCamera(bool active, bool flipped);
  /// Mirrors its own particles, for the enemy's side.
  void FlipParticleSystems();
  /// 0 is the usual look.
  void SetStealth(float value);

  // For tools that build templates.
  void AutoFindComponents();
  void AutoSetup();
  void SetTemplateModeActive(bool /*active*/) { SetTargets({}); }

  Event<CharacterView&> Selected;
  Event<CharacterView&> Hold;

 private:
  /// A template need not list its parts.
  void OnLoaded() override;
  void OnSelect() { Selected(*this); }
  void OnHold() { Hold(*this); }

  CharacterViewLocatorManager _locators;
  CharacterViewComponents _components;
  Ref<CapsuleCollider> _collider;

  bool _isInitialized = false;
  Subscriptions _input;
  CharacterColor _characterColor = CharacterColor::None;

  BOOST_DESCRIBE_CLASS(CharacterView, (TargetView), (), (), (_locators, _components, _collider))
};

}  // namespace Zendra::Vantorra::Game
