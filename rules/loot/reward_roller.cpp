/*
 * Runs a whole roll: loads the table and the player's claims, lets a RewardsProcessor pick the
 * loot, records once-only claims, and executes the deposits and the cost as one range. Pity counts
 * and claims change before the balances do, so a failure has to take them back by hand.
 */
#include "rules/loot/reward_roller.h"

#include "commons/collections/lists.h"
#include "commons/guards.h"

namespace Zendra::Vantorra {

namespace {

std::vector<ClaimedItem> CreateItemsToClaim(const RollCriteria& criteria, const LootTables::Result& result) {
  return Select(result.UniqueClaims, [&](const LootTableItem& item) {
    return ClaimedItem{.PlayerId = criteria.PlayerId, .LootTableId = criteria.LootTableId, .LootTableItemId = item.Id};
  });
}

std::vector<Transaction> CreateTransactions(const RollCriteria& criteria, const RewardList& rewards) {
  const TransactionIssuer issuer{Guid::Parse("95abaaa2-4aa3-42df-99d3-de4823754e30"), criteria.PlayerId,
                                 criteria.LootTableId};
  auto transactions = Select(rewards.Entries(), [&](const ResourceQuantity& reward) {
    return issuer.Deposit(reward.ResourceId, reward.Quantity);
  });
  // The cost joins the rewards' range, so neither is applied without the other.
  if (criteria.Cost) transactions.push_back(issuer.Withdrawal(criteria.Cost->ResourceId, criteria.Cost->Amount));
  return transactions;
}

}  // namespace

RewardsProcessor RewardsProcessorFactory::Create(const Guid& playerId, const std::string& lootTableId) const {
  const auto table = GetNonNull(_lootTables, lootTableId);
  const auto claims = _claimedItems.GetByCriteria({{playerId}, lootTableId});
  // Each processor gets a new PityCounter, so its Undo covers this roll alone, while the generator
  // is shared by all of them.
  return {table->Items, *_random, std::make_unique<PityCounter>(playerId, _pityCache),
          Select(claims, &ClaimedItem::LootTableItemId)};
}

LootResults RewardRoller::Roll(const RollCriteria& criteria) const {
  VerifyNotEmpty(criteria.PlayerId, "PlayerId");
  if (criteria.LootTableId.empty()) throw ArgumentNullException("LootTableId");

  RewardsProcessor processor = _processorFactory.Create(criteria.PlayerId, criteria.LootTableId);
  // Declared outside the try block so that the handler can see it. It is still empty if the
  // failure comes before the claims are stored.
  std::vector<ClaimedItem> claims;
  try {
    // Makes a copy, so the multiplying and adding below leave the processor's own result alone.
    LootTables::Result result = processor.Process(criteria.NumberOfTimes);
    // Has to come before the additional rewards are added, or they would be multiplied too.
    result.Rewards.Multiply(criteria.Multiplier);
    result.Rewards.Add(criteria.AdditionalRewards);
    claims = _claimedItems.CreateRange(CreateItemsToClaim(criteria, result));
    // By default ExecuteRange throws when the balance does not cover the cost, which leads to the
    // handler below.
    return {result.Rewards.Entries(), _transactions.ExecuteRange(CreateTransactions(criteria, result.Rewards))};
  } catch (...) {
    processor.UndoPity();
    _claimedItems.DeleteRange(claims);
    throw;
  }
}

}  // namespace Zendra::Vantorra
