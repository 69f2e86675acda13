/*
 * Works out from a requirement, a finish record and the clock whether a window is yet to open,
 * open or over. Everything rests on `StartDateTime`: the end is counted from it, and the status
 * compares both with the present. `UnlockRequirementsDispatcher` fetches the player's record, asks
 * for the status and turns anything but Active into an error.
 */
#include "rules/requirements/unlock_window.h"

#include <algorithm>

namespace Zendra::Vantorra {

UnlockDetails UnlockCalculator::GetUnlockDetails(const UnlockRequirement& requirement,
                                                 const DungeonFinished* dungeonFinished) {
  return {GetCurrentStatus(requirement, dungeonFinished), StartDateTime(requirement, dungeonFinished),
          GetEndTime(requirement, dungeonFinished)};
}

UnlockStatus UnlockCalculator::GetCurrentStatus(const UnlockRequirement& requirement,
                                                const DungeonFinished* dungeonFinished) {
  const auto start = StartDateTime(requirement, dungeonFinished);
  // A missing start has two meanings. If no dungeon is named, nothing holds the window back and it
  // is open; if one is named, the player has yet to finish it.
  if (!start) return requirement.DungeonPlayed.empty() ? UnlockStatus::Active : UnlockStatus::NotStarted;
  const DateTime now = DateTimeProvider::UtcNow();
  if (now < *start) return UnlockStatus::NotStarted;
  // A missing end becomes the largest date, so the window stays open. The start is inclusive and
  // the end exclusive: opened at 12:00 for 2 hours, it is Ended at exactly 14:00.
  return now < GetEndTime(requirement, dungeonFinished).value_or(DateTime::MaxValue) ? UnlockStatus::Active
                                                                                     : UnlockStatus::Ended;
}

std::optional<DateTime> UnlockCalculator::StartDateTime(const UnlockRequirement& requirement,
                                                        const DungeonFinished* dungeonFinished) {
  if (requirement.DungeonPlayed.empty()) return requirement.DateTimeMustHavePassed;
  const auto finishedAt = DungeonFinishedTime(requirement, dungeonFinished);
  if (!finishedAt) return std::nullopt;
  // Both conditions must be met, so the later moment wins. A finish at 10:00 with a delay of 5
  // hours gives 15:00; a fixed date of 12:00 that day changes nothing, one of 18:00 moves the
  // start to 18:00. An absent date becomes the smallest one and so cannot win.
  return std::max(finishedAt->AddHours(requirement.DungeonPlayedHoursDelay),
                  requirement.DateTimeMustHavePassed.value_or(DateTime::MinValue));
}

std::optional<DateTime> UnlockCalculator::GetEndTime(const UnlockRequirement& requirement,
                                                     const DungeonFinished* dungeonFinished) {
  const auto start = StartDateTime(requirement, dungeonFinished);
  // Without a start there is nothing to count from. Ruling out absent hours here also makes the
  // dereference below valid.
  if (!start || requirement.ActiveHours.value_or(0) == 0) return std::nullopt;
  return start->AddHours(*requirement.ActiveHours);
}

std::optional<DateTime> UnlockCalculator::DungeonFinishedTime(const UnlockRequirement& requirement,
                                                              const DungeonFinished* dungeonFinished) {
  // Comes before the comparison of ids, so a record passed with a requirement that names no
  // dungeon is ignored and does not throw.
  if (!dungeonFinished || requirement.DungeonPlayed.empty()) return std::nullopt;
  if (dungeonFinished->DungeonId != requirement.DungeonPlayed)
    throw ArgumentException("Dungeon finished does not match requirement.");
  return dungeonFinished->CreatedAt;
}

ValidationErrors UnlockRequirementsDispatcher::Verify(const std::optional<UnlockRequirement>& requirement,
                                                      const PlayerProfile& player) const {
  if (!requirement) return {};
  const auto finished = _finishedDungeons.GetByCriteria({{player.Id}, requirement->DungeonPlayed});
  // The calculator gets a raw pointer to the first record, so `finished` has to stay in scope
  // during the call. Null tells it that the player has no record.
  const UnlockStatus status =
      UnlockCalculator::GetCurrentStatus(*requirement, finished.empty() ? nullptr : finished.front().get());
  if (status == UnlockStatus::Active) return {};
  return {{status == UnlockStatus::NotStarted ? "Requirement has not started" : "Requirement has ended"}};
}

}  // namespace Zendra::Vantorra
