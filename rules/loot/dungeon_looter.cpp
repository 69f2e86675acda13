/*
 * Turns a finished dungeon into one roll of its loot table, with the entry cost attached to the
 * roll. QuickLoot adds a rating check and then goes through Loot, so both pay out in the same way.
 * RewardRoller does the actual rolling, paying and charging.
 */
#include "rules/loot/dungeon_looter.h"

#include "commons/guards.h"

namespace Zendra::Vantorra {

// The resource config is read once, here, and kept by value; a later change to it reaches only
// newly built looters.
DungeonLooter::DungeonLooter(IReadOnlyDungeonRepository& dungeons, IDungeonFinishedRepository& finishedDungeons,
                             const RewardRoller& roller, const IReadOnlyConfigHandler& configHandler)
    : _dungeons(dungeons),
      _finishedDungeons(finishedDungeons),
      _roller(roller),
      _resourceConfig(configHandler.Get<PlayerResourceConfig>()) {}

LootResults DungeonLooter::Loot(const std::string& dungeonId, const Guid& playerId) const {
  const auto dungeon = GetDungeon(dungeonId);
  if (_finishedDungeons.GetByCriteria({{playerId}, dungeonId}).empty()) throw ForbiddenException();
  return _roller.Roll(CreateRollCriteria(*dungeon, playerId));
}

LootResults DungeonLooter::QuickLoot(const std::string& dungeonId, const Guid& playerId) const {
  const auto finished = _finishedDungeons.GetByCriteria({{playerId}, GetDungeon(dungeonId)->Id});
  // The empty test has to come first, because front() on an empty list is undefined.
  if (finished.empty() || finished.front()->Rating < DungeonFinished::MaxRating) {
    throw ForbiddenException("You must get max rating on the dungeon before quick looting it");
  }
  return Loot(dungeonId, playerId);
}

Shared<Dungeon> DungeonLooter::GetDungeon(const std::string& dungeonId) const {
  auto dungeon = GetNonNull(_dungeons, dungeonId);
  // CreateRollCriteria dereferences Cost without a check of its own and relies on this one.
  VerifyNotNull(dungeon->Cost, "Cost");
  return dungeon;
}

RollCriteria DungeonLooter::CreateRollCriteria(const Dungeon& dungeon, const Guid& playerId) const {
  const DungeonRewards& rewards = *VerifyNotNull(dungeon.Rewards, "Rewards");
  const DungeonLootTable& table = *VerifyNotNull(rewards.LootTable, "LootTable");
  // The multiplier applies to the table's loot alone. With LootMultiplier 3 a drop of 5 pays 15,
  // while a SoftCurrencyAmount of 100 stays 100.
  RollCriteria criteria{.PlayerId = playerId,
                        .LootTableId = table.LootTableId,
                        .Multiplier = table.LootMultiplier,
                        .Cost = RollCost{dungeon.Cost->ResourceId, dungeon.Cost->ResourceAmount}};
  // Amounts of zero or less are left out, so they never become deposits.
  if (rewards.SoftCurrencyAmount > 0) {
    criteria.AdditionalRewards.push_back({_resourceConfig.SoftCurrencyResourceId, rewards.SoftCurrencyAmount});
  }
  if (rewards.PlayerExperience > 0) {
    criteria.AdditionalRewards.push_back({_resourceConfig.PlayerExperienceResourceId, rewards.PlayerExperience});
  }
  return criteria;
}

}  // namespace Zendra::Vantorra
