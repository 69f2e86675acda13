#pragma once

#include <memory>

#include "foundation/namespaces.h"
#include "platform/timeline/track.h"

namespace Zendra::Vantorra::Game {

/// A clip that is a moment rather than a span.
class MomentClip : public ClipAsset {
 public:
  virtual void Trigger(TimelineDirector& director) const = 0;

 private:
  BOOST_DESCRIBE_CLASS(MomentClip, (ClipAsset), (), (), ())
};

/// Triggers a clip when the time crosses its start, and in every frame in which the time runs backwards before it.
class MomentTrack : public Track {
 public:
  std::unique_ptr<TrackMixer> BuildMixer(TimelineDirector& director) const override;

 private:
  BOOST_DESCRIBE_CLASS(MomentTrack, (Track), (), (), ())
};

class EventTrackClip : public MomentClip {
  BOOST_DESCRIBE_CLASS(EventTrackClip, (MomentClip), (), (), ())
};

/// Sets a director's time.
class JumpToTimeEvent final : public EventTrackClip {
  void Trigger(TimelineDirector& director) const override;

  NamedReference _timelinePlayer;
  float _restartAt = 0;

  BOOST_DESCRIBE_CLASS(JumpToTimeEvent, (EventTrackClip), (), (), (_timelinePlayer, _restartAt))
};

/// Sets a director's time to 0.
class RestartEvent final : public EventTrackClip {
  void Trigger(TimelineDirector& director) const override;

  NamedReference _director;

  BOOST_DESCRIBE_CLASS(RestartEvent, (EventTrackClip), (), (), (_director))
};

class EventTrack final : public MomentTrack {
  bool Accepts(const ClipAsset& clip) const override { return IsOneOf<EventTrackClip>(clip); }

  BOOST_DESCRIBE_CLASS(EventTrack, (MomentTrack), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
