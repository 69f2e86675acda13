/*
 * Picks a timeline by ability position, landing variant or trigger name and plays it on one
 * director, which is looked up or added on first use. The public play methods all end in
 * `PlayTimeline`, which starts the director, binds the camera tracks and waits for the end.
 */
#include "combat_scene/timelines/timeline_chooser.h"

#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/virtual_camera.h"

namespace Zendra::Vantorra::Game {

namespace {

constexpr int PassivePosition = 5;

}  // namespace

REGISTER_TYPE(TimelineChooser);

TimelineDirector& TimelineChooser::Director() {
  if (!_director) _director = Owner().GetComponent<TimelineDirector>();
  if (!_director) _director = Owner().AddComponent<TimelineDirector>();
  return *_director;
}

TimelineChooser::Timeline TimelineChooser::TimelineOf(int abilityIndex) const {
  if (abilityIndex == PassivePosition) return _passiveTimeline;
  if (abilityIndex < 1 || abilityIndex > PassivePosition) return _attackTimeline;
  // Positions count from 1: with three ability timelines, 3 gives the element at 2, while 4 gives
  // null rather than the attack.
  return abilityIndex <= std::ssize(_abilityTimelines) ? _abilityTimelines[abilityIndex - 1] : nullptr;
}

Task<> TimelineChooser::PlayAbilityTimeline(int abilityIndex, std::function<void()> onCompleted) {
  // The callback is not passed on, so that it runs after the targets are cleared.
  co_await PlayTimeline(TimelineOf(abilityIndex));
  _abilityTargets.clear();
  if (onCompleted && !IsDestroyed()) onCompleted();
}

Task<> TimelineChooser::PlayLandingAbility(std::function<void()> completed, bool isShortVersion) {
  return PlayTimeline(isShortVersion && _shortLandingTimeline ? _shortLandingTimeline : _landingTimeline,
                      std::move(completed));
}

void TimelineChooser::PlayTimelineAnimationTriggerOverride(const std::string& triggerName) {
  // The first match wins, and its play is not awaited.
  for (const auto& entry : _timelineOverrides) {
    if (!entry.MatchesString(triggerName)) continue;
    PlayTimeline(entry.Timeline);
    return;
  }
}

Task<> TimelineChooser::PlayTimeline(Timeline timeline, std::function<void()> onCompleted) {
  if (timeline && Owner().IsActiveInHierarchy()) {
    TimelineDirector& director = Director();
    director.SetEnabled(true);
    director.Play(timeline);
    // Has to follow `Play`, as it goes through the tracks of the director's current timeline.
    ResolveUltimateCameraBindings();
    co_await WaitUntilCompleted(&director);
  }
  if (onCompleted && !IsDestroyed()) onCompleted();
}

void TimelineChooser::ResolveUltimateCameraBindings() {
  if (!_cameraRigBlender) return;
  for (const auto& track : Director().Timeline()->Tracks()) {
    if (track->BoundType() && *track->BoundType() == typeid(CameraBlender)) Director().Bind(track, _cameraRigBlender);
  }
}

}  // namespace Zendra::Vantorra::Game
