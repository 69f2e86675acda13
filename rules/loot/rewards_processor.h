#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "commons/math/random.h"
#include "rules/loot/loot_table.h"
#include "rules/loot/pity_counter.h"

namespace Zendra::Vantorra {

/// Rewards in the order in which they first appeared, one entry per resource.
class RewardList {
 public:
  const std::vector<ResourceQuantity>& Entries() const { return _entries; }

  void Add(const std::string& resourceId, int quantity);
  void Add(std::span<const ResourceQuantity> rewards);
  /// 0 changes nothing, like 1.
  void Multiply(int multiplier);

 private:
  std::vector<ResourceQuantity> _entries;
};

namespace LootTables {

struct Result {
  RewardList Rewards;
  /// The items given that can be claimed only once.
  std::vector<LootTableItem> UniqueClaims;

  void Add(const LootTableItem& item, int quantity);
};

}  // namespace LootTables

/// Picks one item by weight.
class WeightedRandomizer {
 public:
  WeightedRandomizer(IRandom& random, IPityCounter* pityCounter) : _random(random), _pityCounter(pityCounter) {}

  /// Null, without a draw, when there are no items.
  const LootTableItem* Execute(std::span<const LootTableItem* const> items) const;

 private:
  IRandom& _random;
  IPityCounter* _pityCounter;
};

/// Rolls each item against its percent chance.
class ChancedRandomizer {
 public:
  ChancedRandomizer(IRandom& random, IPityCounter* pityCounter) : _random(random), _pityCounter(pityCounter) {}

  /// Calls `onDrop` before the next item is rolled, so its own draws fall in between.
  void Execute(std::span<const LootTableItem* const> items,
               const std::function<void(const LootTableItem&)>& onDrop) const;

 private:
  IRandom& _random;
  IPityCounter* _pityCounter;
};

/// One roll of a loot table. The drop tables are tuned to the exact bounds and order of its draws.
class RewardsProcessor {
 public:
  RewardsProcessor(std::vector<LootTableItem> items, IRandom& random,
                   std::unique_ptr<IPityCounter> pityCounter = nullptr, std::vector<Guid> alreadyClaimed = {});

  /// The passes of all calls accumulate in one result.
  const LootTables::Result& Process(int numberOfTimes);

  /// Puts the pity counters back, for a roll that does not count after all.
  void UndoPity();

 private:
  void RunPass(const std::vector<LootTableItem>& items);
  void Give(const LootTableItem& item);

  std::vector<LootTableItem> _items;
  IRandom& _random;
  std::unique_ptr<IPityCounter> _pityCounter;
  std::vector<Guid> _claimed;
  WeightedRandomizer _weighted;
  ChancedRandomizer _chanced;
  LootTables::Result _result;
};

}  // namespace Zendra::Vantorra
