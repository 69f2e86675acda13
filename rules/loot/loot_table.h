#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commons/guid.h"
#include "commons/repositories/repository_item.h"
#include "rules/economy/resource.h"

namespace Zendra::Vantorra {

namespace LootTables {

/// An item either takes part in the one weighted pick of its level, or is rolled alone as a percent chance.
enum class Behaviour { Weight, Chance };
BOOST_DESCRIBE_ENUM(Behaviour, Weight, Chance)

}  // namespace LootTables

struct LootTableItem {
  Guid Id;
  std::string ResourceId;
  bool ClaimableOnlyOnce = false;
  LootTables::Behaviour DropBehaviour = LootTables::Behaviour::Weight;
  /// The weight, or the chance in percent.
  int DropValue = 0;
  /// Added to `DropValue` for every `CountCondition` rolls that the item has missed.
  int PityValue = 0;
  int MinAmount = 0;
  /// Exclusive, unless it equals `MinAmount`.
  int MaxAmount = 0;
  int CountCondition = 0;
  /// Rolled in place of this item, when there are any.
  std::vector<LootTableItem> Items;
};
BOOST_DESCRIBE_STRUCT(LootTableItem, (),
                      (Id, ResourceId, ClaimableOnlyOnce, DropBehaviour, DropValue, PityValue, MinAmount, MaxAmount,
                       CountCondition, Items))

struct LootTable : RepositoryItemBase<std::string> {
  std::vector<LootTableItem> Items;
  std::string Name;
  std::string Description;
};
BOOST_DESCRIBE_STRUCT(LootTable, (RepositoryItemBase<std::string>), (Items, Name, Description))

/// A player has received an item that can be claimed only once.
struct ClaimedItem : RepositoryItemBase<> {
  Guid PlayerId;
  std::string LootTableId;
  Guid LootTableItemId;
};
BOOST_DESCRIBE_STRUCT(ClaimedItem, (RepositoryItemBase<>), (PlayerId, LootTableId, LootTableItemId))

struct RollCost {
  std::string ResourceId;
  std::int64_t Amount = 0;
};
BOOST_DESCRIBE_STRUCT(RollCost, (), (ResourceId, Amount))

struct RollCriteria {
  Guid PlayerId;
  std::string LootTableId;
  int NumberOfTimes = 1;
  int Multiplier = 1;
  std::optional<RollCost> Cost;
  /// Given besides the table's loot, and not multiplied.
  std::vector<ResourceQuantity> AdditionalRewards;
};
BOOST_DESCRIBE_STRUCT(RollCriteria, (), (PlayerId, LootTableId, NumberOfTimes, Multiplier, Cost, AdditionalRewards))

struct LootResults {
  std::optional<std::vector<ResourceQuantity>> Rewards;
  std::optional<std::vector<PlayerResource>> AffectedResources;

  static LootResults Merge(const LootResults& first, const LootResults& second);
};
BOOST_DESCRIBE_STRUCT(LootResults, (), (Rewards, AffectedResources))

}  // namespace Zendra::Vantorra
