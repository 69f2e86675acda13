#pragma once

#include "foundation/namespaces.h"
#include "platform/clock/clock_follower.h"

namespace Zendra::Vantorra::Game {

/// Runs the parts that its template names, and nothing else on its object, at the pace of a clock.
class TimelineWrapper final : public ClockFollower {
 public:
  void Terminate() { ReleaseClock(); }

 private:
  Ref<SceneClock> FindClock() override;
  Parts CacheComponents() override { return {_animator, _timelinePlayer, _particleSystem}; }

  Ref<LocalClock> _localClock;
  Ref<TimelineDirector> _timelinePlayer;
  Ref<AnimationController> _animator;
  Ref<ParticleEmitter> _particleSystem;

  BOOST_DESCRIBE_CLASS(TimelineWrapper, (ClockFollower), (), (),
                       (_localClock, _timelinePlayer, _animator, _particleSystem))
};

}  // namespace Zendra::Vantorra::Game
