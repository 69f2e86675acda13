#pragma once

#include <optional>

#include "rules/player_repositories.h"
#include "rules/requirements/requirements.h"
#include "rules/requirements/validation_error.h"

namespace Zendra::Vantorra {

enum class UnlockStatus { NotStarted, Active, Ended };

struct UnlockDetails {
  UnlockStatus CurrentStatus = UnlockStatus::NotStarted;
  std::optional<DateTime> StartTime;
  std::optional<DateTime> EndTime;
};

/// Works out when a window opens and closes. `dungeonFinished` is the player's record of the required dungeon, or null.
struct UnlockCalculator {
  static UnlockDetails GetUnlockDetails(const UnlockRequirement& requirement, const DungeonFinished* dungeonFinished);
  static UnlockStatus GetCurrentStatus(const UnlockRequirement& requirement, const DungeonFinished* dungeonFinished);
  static std::optional<DateTime> StartDateTime(const UnlockRequirement& requirement,
                                               const DungeonFinished* dungeonFinished);
  static std::optional<DateTime> GetEndTime(const UnlockRequirement& requirement,
                                            const DungeonFinished* dungeonFinished);
  static std::optional<DateTime> DungeonFinishedTime(const UnlockRequirement& requirement,
                                                     const DungeonFinished* dungeonFinished);
};

/// Decides whether an island or a gacha is open for a player.
class UnlockRequirementsDispatcher {
 public:
  explicit UnlockRequirementsDispatcher(IDungeonFinishedRepository& finishedDungeons)
      : _finishedDungeons(finishedDungeons) {}

  ValidationErrors Verify(const std::optional<UnlockRequirement>& requirement, const PlayerProfile& player) const;

 private:
  IDungeonFinishedRepository& _finishedDungeons;
};

}  // namespace Zendra::Vantorra
