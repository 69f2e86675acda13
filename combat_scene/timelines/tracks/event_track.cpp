/*
 * Fires clips as moments: one mixer per built track compares the last frame's time with the
 * present one and triggers the clips that are due. The events here then set the time of a director
 * found by reference, if there is one.
 */
#include "combat_scene/timelines/tracks/event_track.h"

#include "platform/assets/register_type.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Game {

namespace {

class MomentMixer final : public TrackMixer {
 public:
  void OnMixFrame(const MixerFrame& frame) override {
    const double lastTime = std::exchange(_lastTime, frame.Time);
    for (const MixerInput& input : frame.Inputs) {
      const double start = input.Clip->Start;
      // For a start at 2, going from 1.9 to 2.1 fires once; going back from 2.1 to 1.8 and then to
      // 1.7 fires twice.
      const bool isDue = frame.Time >= start ? lastTime < start : frame.Time < lastTime;
      if (isDue) static_cast<const MomentClip*>(input.Clip)->Trigger(frame.Director);
    }
  }

 private:
  // Below 0, so that a clip starting at 0 fires in a first frame at time 0.
  double _lastTime = -1;
};

}  // namespace

REGISTER_TYPE(JumpToTimeEvent);
REGISTER_TYPE(RestartEvent);
REGISTER_TYPE(EventTrack);

std::unique_ptr<TrackMixer> MomentTrack::BuildMixer(TimelineDirector&) const { return std::make_unique<MomentMixer>(); }

void JumpToTimeEvent::Trigger(TimelineDirector& director) const {
  if (const auto target = director.Resolve(_timelinePlayer).As<TimelineDirector>()) target->SetTime(_restartAt);
}

void RestartEvent::Trigger(TimelineDirector& director) const {
  if (const auto target = director.Resolve(_director).As<TimelineDirector>()) target->SetTime(0);
}

}  // namespace Zendra::Vantorra::Game
