#pragma once

#include <memory>
#include <string>

#include "rules/blueprint_repositories.h"
#include "rules/economy/transaction_handler.h"
#include "rules/loot/rewards_processor.h"

namespace Zendra::Vantorra {

/// Sets up rolls with a player's claims and pity. All of them draw from one generator.
class RewardsProcessorFactory {
 public:
  RewardsProcessorFactory(IReadOnlyLootTableRepository& lootTables, IClaimedItemRepository& claimedItems,
                          ICache& pityCache, IRandomFactory& randomFactory)
      : _lootTables(lootTables), _claimedItems(claimedItems), _pityCache(pityCache), _random(randomFactory.Create()) {}

  RewardsProcessor Create(const Guid& playerId, const std::string& lootTableId) const;

 private:
  IReadOnlyLootTableRepository& _lootTables;
  IClaimedItemRepository& _claimedItems;
  ICache& _pityCache;
  std::unique_ptr<IRandom> _random;
};

/// Rolls a loot table for a player, pays the rewards and takes the cost. A roll that fails changes nothing.
class RewardRoller {
 public:
  RewardRoller(const RewardsProcessorFactory& processorFactory, IClaimedItemRepository& claimedItems,
               const TransactionHandler& transactions)
      : _processorFactory(processorFactory), _claimedItems(claimedItems), _transactions(transactions) {}

  LootResults Roll(const RollCriteria& criteria) const;

 private:
  const RewardsProcessorFactory& _processorFactory;
  IClaimedItemRepository& _claimedItems;
  const TransactionHandler& _transactions;
};

}  // namespace Zendra::Vantorra
