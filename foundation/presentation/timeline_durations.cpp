/*
 * Reads the timing of an ability from the marker clips on its timeline. The whole timeline's
 * length is the starting value, which the markers then overwrite track by track.
 */
#include "foundation/presentation/timeline_durations.h"

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(TimelineDurationAsset);
REGISTER_TYPE(AutoCombatDurationAsset);
REGISTER_TYPE(TimelineDurationTrack);

bool TimelineDurationTrack::Accepts(const ClipAsset& clip) const {
  // The track takes just the two marker types that `GetVantorraData` looks for.
  return IsOneOf<TimelineDurationAsset, AutoCombatDurationAsset>(clip);
}

TimelineData GetVantorraData(const TimelineAsset* timeline) {
  if (!timeline) return {};
  TimelineData data{.Duration = static_cast<float>(timeline->Duration())};
  for (const auto& track : timeline->TracksOf<TimelineDurationTrack>()) {
    for (const auto& marker : track->ClipsOf<TimelineDurationAsset>())
      data.Duration = static_cast<float>(marker->End());
    for (const auto& marker : track->ClipsOf<AutoCombatDurationAsset>()) {
      data.AutoCombatStart = static_cast<float>(marker->Start);
      data.AutoCombatDuration = static_cast<float>(marker->Length);
      data.RangedAttack = marker->RangedAttack;
      data.Defensive = marker->Defensive;
    }
  }
  // Has to follow the loop, as a later track may still change `Duration`. A marker ending at 2.5
  // on a timeline of 4 seconds gives 2.5 for both durations when no automatic part is marked.
  if (data.AutoCombatDuration <= 0) data.AutoCombatDuration = data.Duration;
  return data;
}

}  // namespace Zendra::Vantorra::Game
