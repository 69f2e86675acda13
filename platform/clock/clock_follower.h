#pragma once

#include <string>

#include "platform/clock/clocks.h"

namespace Zendra::Vantorra::Platform {

class AnimationController;
class ParticleEmitter;
class TimelineDirector;

BOOST_DEFINE_ENUM_CLASS(ClockMode, Local, Global)

/// Runs a controller, a director and a particle emitter at the pace of a clock.
class ClockFollower : public Component {
 public:
  Ref<SceneClock> FollowedClock() const { return _clock; }
  /// Gives the parts the clock's scale; without a clock, the normal pace.
  void KeepPace();
  /// Lets go of the clock.
  void ReleaseClock();

 protected:
  struct Parts {
    Ref<AnimationController> Controller;
    Ref<TimelineDirector> Director;
    Ref<ParticleEmitter> Particles;
  };

  ClockMode Mode() const { return _mode; }
  /// Registers with the keeper's clock of the authored key. Null where there is no keeper.
  Ref<SceneClock> JoinGlobalClock();

  /// These two are asked once, on waking. By default they look on the follower's own object.
  virtual Ref<SceneClock> FindClock();
  virtual Parts CacheComponents();

  void OnWake() override;
  void OnEnable() override { KeepPace(); }
  void OnDestroy() override { ReleaseClock(); }

 private:
  void OnUpdate() override { KeepPace(); }

  ClockMode _mode = ClockMode::Global;
  std::string _clockKey;

  Ref<SceneClock> _clock;
  Parts _parts;

  BOOST_DESCRIBE_CLASS(ClockFollower, (Component), (), (), (_mode, _clockKey))
};

}  // namespace Zendra::Vantorra::Platform
