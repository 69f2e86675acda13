/*
 * Lets a chest take the place of a character as a target: effects learn from it where to attach
 * and where to hit, and its two timelines show it opening or idle. Both run on one director, so
 * starting one takes over from the other.
 */
#pragma once

#include <functional>
#include <memory>

#include "combat_scene/characters/target_view.h"
#include "foundation/loaders/view_loaders.h"
#include "platform/animation/animation_controller.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Game {

/// The root of a gacha's chest.
class GachaView final : public TargetView, public ILoadedView {
 public:
  // There is no input or effect manager to hook up here, unlike in `CharacterView`.
  void Initialize() override {}

  /// May be none.
  const Ref<AnimationController>& Animator() const { return _animator; }
  Ref<SceneObject> EffectParent() const override { return _effectParent; }
  Ref<SceneObject> ParticleHitPosition() const override { return _particleHitPosition; }

  /// The chest stays open afterwards.
  Routine PlayOpenGachaAnimation(std::function<void()> done = {});
  void PlayIdleGachaAnimation();
  void FlipParticleSystems();

 private:
  Ref<SceneObject> _effectParent;
  Ref<SceneObject> _particleHitPosition;
  Ref<AnimationController> _animator;
  // Both play methods use it without a check, so it must be set.
  Ref<TimelineDirector> _gachaDirector;
  std::shared_ptr<TimelineAsset> _openGachaAnimation;
  std::shared_ptr<TimelineAsset> _idleGachaAnimation;

  // Boost.Describe exposes just the members named here, so a new reference must be added to be
  // seen through the description.
  BOOST_DESCRIBE_CLASS(GachaView, (TargetView), (), (),
                       (_effectParent, _particleHitPosition, _animator, _gachaDirector, _openGachaAnimation,
                        _idleGachaAnimation))
};

}  // namespace Zendra::Vantorra::Game
