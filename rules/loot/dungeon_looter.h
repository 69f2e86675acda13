#pragma once

#include <string>

#include "commons/repositories/config.h"
#include "rules/loot/reward_roller.h"

namespace Zendra::Vantorra {

/// Pays out a dungeon that the player has finished, and takes its entry cost.
class DungeonLooter {
 public:
  DungeonLooter(IReadOnlyDungeonRepository& dungeons, IDungeonFinishedRepository& finishedDungeons,
                const RewardRoller& roller, const IReadOnlyConfigHandler& configHandler);

  LootResults Loot(const std::string& dungeonId, const Guid& playerId) const;
  /// A payout without a battle, for a player who has the highest rating.
  LootResults QuickLoot(const std::string& dungeonId, const Guid& playerId) const;

 private:
  Shared<Dungeon> GetDungeon(const std::string& dungeonId) const;
  RollCriteria CreateRollCriteria(const Dungeon& dungeon, const Guid& playerId) const;

  IReadOnlyDungeonRepository& _dungeons;
  IDungeonFinishedRepository& _finishedDungeons;
  const RewardRoller& _roller;
  PlayerResourceConfig _resourceConfig;
};

}  // namespace Zendra::Vantorra
