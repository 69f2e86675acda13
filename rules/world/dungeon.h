/*
 * Holds the data of a dungeon, from its conditions and cost to its waves and rewards, and the
 * record of a player's win. These are plain records that point to other items by id. Each is
 * followed by a Boost.Describe line that lets generic code walk its members.
 */
#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

#include "commons/guid.h"
#include "commons/math/fixed_point.h"
#include "commons/repositories/repository_item.h"
#include "rules/characters/character_color.h"
#include "rules/world/map_node.h"

namespace Zendra::Vantorra {

/// A dungeon's own entry conditions. They count only together with an `EntryRequirementsId`.
struct DungeonRequirements {
  std::string DungeonPlayed;
  FixedPoint MinimumTeamPower;
  int MinimumPlayerLevel = 0;
  std::string EntryRequirementsId;
};
// Code that walks the description sees only the members listed here, so a new field has to be
// added in both places.
BOOST_DESCRIBE_STRUCT(DungeonRequirements, (),
                      (DungeonPlayed, MinimumTeamPower, MinimumPlayerLevel, EntryRequirementsId))

struct DungeonResourceCost {
  std::string ResourceId;
  int ResourceAmount = 0;
};
BOOST_DESCRIBE_STRUCT(DungeonResourceCost, (), (ResourceId, ResourceAmount))

struct DungeonLootTable {
  std::string LootTableId;
  int LootMultiplier = 1;
};
BOOST_DESCRIBE_STRUCT(DungeonLootTable, (), (LootTableId, LootMultiplier))

struct DungeonRewards {
  int SoftCurrencyAmount = 0;
  int PlayerExperience = 0;
  std::optional<DungeonLootTable> LootTable;
};
BOOST_DESCRIBE_STRUCT(DungeonRewards, (), (SoftCurrencyAmount, PlayerExperience, LootTable))

struct Enemy {
  Guid NpcId;
  int NpcLevel = 0;
  /// Absent: the character's own colour.
  std::optional<CharacterColor> Color;
};
BOOST_DESCRIBE_STRUCT(Enemy, (), (NpcId, NpcLevel, Color))

struct Wave : IdItemBase<> {
  int Index = 0;
  std::string AssetId;
  std::vector<Enemy> Enemies;
};
BOOST_DESCRIBE_STRUCT(Wave, (IdItemBase<>), (Index, AssetId, Enemies))

struct Dungeon : RepositoryItemBase<std::string> {
  std::string Name;
  std::string IslandId;
  std::optional<DungeonRequirements> Requirements;
  std::optional<DungeonResourceCost> Cost;
  std::optional<DungeonRewards> Rewards;
  // The optional keeps a dungeon without wave data apart from one whose list of waves is empty.
  std::optional<std::vector<Wave>> Waves;
  // `IMapNode` looks for this name and for `GetNodeType`; renaming either stops a dungeon from
  // counting as a map node.
  std::vector<std::string> AdjacentNodeIds;

  static constexpr MapNodeType GetNodeType() { return MapNodeType::Dungeon; }
};
BOOST_DESCRIBE_STRUCT(Dungeon, (RepositoryItemBase<std::string>),
                      (Name, IslandId, Requirements, Cost, Rewards, Waves, AdjacentNodeIds))

/// A player has won a dungeon. Unlock delays count from `CreatedAt`.
struct DungeonFinished : RepositoryItemBase<> {
  // Static, so it is not part of a stored record and does not appear in the description below.
  static constexpr int MaxRating = 3;

  Guid PlayerId;
  // `UnlockCalculator` compares this with the dungeon a requirement names and throws if they
  // differ.
  std::string DungeonId;
  int Rating = 0;
};
// `CreatedAt` is inherited, so it is covered by the base given here and not by the member list.
BOOST_DESCRIBE_STRUCT(DungeonFinished, (RepositoryItemBase<>), (PlayerId, DungeonId, Rating))

}  // namespace Zendra::Vantorra
