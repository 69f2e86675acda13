#pragma once

#include "foundation/namespaces.h"
#include "platform/timeline/clip.h"
#include "platform/timeline/timeline_asset.h"
#include "platform/timeline/track.h"

namespace Zendra::Vantorra::Game {

/// Marks, by its end, how long an ability lasts.
class TimelineDurationAsset final : public ClipAsset {
  BOOST_DESCRIBE_CLASS(TimelineDurationAsset, (ClipAsset), (), (), ())
};

/// Marks the part of an ability that an automatic battle shows.
class AutoCombatDurationAsset final : public ClipAsset {
 public:
  bool RangedAttack = false;
  bool Defensive = false;

  BOOST_DESCRIBE_CLASS(AutoCombatDurationAsset, (ClipAsset), (RangedAttack, Defensive), (), ())
};

/// Holds those two markers.
class TimelineDurationTrack final : public Track {
  bool Accepts(const ClipAsset& clip) const override;

  BOOST_DESCRIBE_CLASS(TimelineDurationTrack, (Track), (), (), ())
};

/// What an ability timeline's markers say, in seconds.
struct TimelineData {
  float Duration = 0;
  float AutoCombatStart = 0;
  float AutoCombatDuration = 0;
  bool RangedAttack = false;
  bool Defensive = false;
};

/// The last marker of each kind wins; without one, a duration is the whole. The timeline may be null.
TimelineData GetVantorraData(const TimelineAsset* timeline);

}  // namespace Zendra::Vantorra::Game
