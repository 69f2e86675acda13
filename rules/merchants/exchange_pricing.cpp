/*
 * Prices an exchange from the configured table for its pair of resources and from the player's
 * purchase count in the cache. FindAndCreateExchangeCriteria reads that count under the key from
 * GetCacheKey, and ResolveCost turns it into a price. Nothing here raises the count: whoever
 * completes the exchange must do so under the same key, or the price never moves on.
 */
#include "rules/merchants/exchange_pricing.h"

#include <algorithm>

#include <fmt/format.h>

#include "commons/collections/lists.h"

namespace Zendra::Vantorra {

std::string PurchasesCacheKeyFactory::GetCacheKey(const Guid& playerId, const std::string& sourceResourceId,
                                                  const std::string& targetResourceId) {
  // The target precedes the source, the reverse of the parameter order. Swapping them would detach
  // the counters already stored.
  return fmt::format("Purchases:{}:{}:{}", playerId, targetResourceId, sourceResourceId);
}

std::string PurchasesCacheKeyFactory::FromCriteria(const ExchangeCriteria& criteria) {
  return GetCacheKey(criteria.PlayerId, criteria.Source.ResourceId, criteria.Target.ResourceId);
}

// Adding the day before cutting off the time keeps this above zero: 22:30 gives 1.5 hours, and
// midnight itself gives 24.
TimeSpan PurchaseCountLifetime(DateTime now) { return now.AddDays(1).Date() - now; }

ExchangeCriteriaCalculator::ExchangeCriteriaCalculator(const IReadOnlyConfigHandler& configHandler,
                                                       ICache& purchaseCache)
    : _config(configHandler.Get<PurchaseConfig>()), _purchaseCache(purchaseCache) {}

ExchangeCriteria ExchangeCriteriaCalculator::FindAndCreateExchangeCriteria(const Guid& playerId,
                                                                           const std::string& sourceResourceId,
                                                                           const std::string& targetResourceId) const {
  const PurchaseTable* table = FindFirst(_config.PurchaseTables, [&](const PurchaseTable& each) {
    return each.ResourceForSale.ResourceId == targetResourceId && each.CostResourceId == sourceResourceId;
  });
  if (!table) throw ArgumentException("No purchase table found");
  const std::string key = PurchasesCacheKeyFactory::GetCacheKey(playerId, sourceResourceId, targetResourceId);
  const int price = ResolveCost(*table, _purchaseCache.Get<std::int64_t>(key));
  return {playerId, {table->CostResourceId, price}, table->ResourceForSale};
}

int ExchangeCriteriaCalculator::ResolveCost(const PurchaseTable& table, std::int64_t purchasesMade) {
  // With costs 10, 20, 50, counts 0 and 2 cost 10 and 50. Count 3 is refused here if the table is
  // limited, and otherwise costs 50 again.
  if (!table.AllowInfinitePurchases && purchasesMade >= std::ssize(table.Costs))
    throw ForbiddenException("No more purchases allowed");
  if (table.Costs.empty()) throw InvalidOperationException("The purchase table has no prices.");
  return ElementAtOrLast(table.Costs, std::max<std::int64_t>(purchasesMade, 0));
}

}  // namespace Zendra::Vantorra
