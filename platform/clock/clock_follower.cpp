/*
 * Passes a clock's scale on as the speed of the parts found on waking. A global clock is joined by
 * registration and pushes its changes through KeepPace; a local one is only read, at each update.
 */
#include "platform/clock/clock_follower.h"

#include "platform/animation/animation_controller.h"
#include "platform/assets/register_type.h"
#include "platform/particles/particle_emitter.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(ClockFollower);

void ClockFollower::OnWake() {
  // The parts come first, because FindClock can lead through ReleaseClock to KeepPace, which reads
  // them.
  _parts = CacheComponents();
  _clock = FindClock();
}

Ref<SceneClock> ClockFollower::FindClock() {
  if (_mode == ClockMode::Global) return JoinGlobalClock();
  return Owner().GetComponentInParents<LocalClock>();
}

Ref<SceneClock> ClockFollower::JoinGlobalClock() {
  // Leaves the former clock first, so the follower is never registered with two.
  ReleaseClock();
  const auto keeper = ClockKeeper::Current();
  if (!keeper) return nullptr;
  const auto clock = keeper->GetClock(_clockKey);
  clock->Register(this);
  return _clock = clock;
}

void ClockFollower::ReleaseClock() {
  // _clock is emptied before KeepPace runs, which puts the parts back to speed 1.
  if (const auto global = std::exchange(_clock, nullptr).As<GlobalClock>()) global->Unregister(this);
  KeepPace();
}

ClockFollower::Parts ClockFollower::CacheComponents() {
  return {Owner().GetComponent<AnimationController>(), Owner().GetComponent<TimelineDirector>(),
          Owner().GetComponent<ParticleEmitter>()};
}

void ClockFollower::KeepPace() {
  const float scale = _clock ? _clock->Scale() : 1;
  if (_parts.Controller) _parts.Controller->SetSpeed(scale);
  if (_parts.Director) _parts.Director->SetSpeed(scale);
  if (_parts.Particles) _parts.Particles->SetSpeed(scale);
}

}  // namespace Zendra::Vantorra::Platform
