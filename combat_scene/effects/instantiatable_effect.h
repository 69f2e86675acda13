#pragma once

#include <memory>
#include <vector>

#include "combat_scene/effects/recolorable_effect.h"
#include "foundation/pools/poolable.h"

namespace Zendra::Vantorra::Platform {
class TimelineAsset;
class TimelineDirector;
class TrailRenderer;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {

class TargetView;

/// The root of an effect that timelines place.
class InstantiatableEffect : public Component, public IPoolable {
 public:
  void SetColor(CharacterColor characterColor) { _recolorableEffects.GatheredBelow(Owner()).SetColor(characterColor); }

 private:
  RecolorableEffects _recolorableEffects;

  BOOST_DESCRIBE_CLASS(InstantiatableEffect, (Component), (), (), ())
};

/// The root of a projectile, which its own timeline flies and lets hit.
class ProjectileEffect : public InstantiatableEffect {
 public:
  /// `index` is the target index of its hit.
  virtual void Setup(Ref<SceneObject> spawnPosition, const SceneObject& targetPosition, Ref<TargetView> target,
                     int index);
  /// `lerp` may go beyond either end. The flags let an end follow the spawn position or the target.
  void UpdateLerping(float lerp, Vec3 extraOffset, bool snapFrom, bool snapTo);
  /// Hits whenever the flag comes on.
  void UpdateDamage(bool triggerDamage);

 private:
  Ref<SceneObject> _projectile;
  Ref<SceneObject> _fromPosition;
  Ref<SceneObject> _toPosition;
  bool _rotateTowards = false;

  Ref<SceneObject> _spawnPosition;
  Ref<TargetView> _target;
  int _index = 0;
  bool _hasSentDamage = false;

  BOOST_DESCRIBE_CLASS(ProjectileEffect, (InstantiatableEffect), (), (),
                       (_projectile, _fromPosition, _toPosition, _rotateTowards))
};

/// Flies by another timeline for each target index.
class VariedProjectile final : public ProjectileEffect {
 public:
  void Setup(Ref<SceneObject> spawnPosition, const SceneObject& targetPosition, Ref<TargetView> target,
             int index) override;

 private:
  Ref<TimelineDirector> _timelinePlayer;
  std::vector<std::shared_ptr<TimelineAsset>> _variations;

  BOOST_DESCRIBE_CLASS(VariedProjectile, (ProjectileEffect), (), (), (_timelinePlayer, _variations))
};

/// Keeps a reused trail from reaching back to where it was last used.
class TrailRendererClear final : public Component {
  void OnEnable() override { _cleared = false; }
  void OnLateUpdate() override;

  Ref<TrailRenderer> _trailRenderer;

  bool _cleared = false;

  BOOST_DESCRIBE_CLASS(TrailRendererClear, (Component), (), (), (_trailRenderer))
};

}  // namespace Zendra::Vantorra::Game
