#pragma once

#include <cstdint>
#include <string>

#include "commons/repositories/cache.h"
#include "commons/repositories/config.h"
#include "rules/merchants/exchange.h"

namespace Zendra::Vantorra {

/// Names the counter of a player's purchases today. Client and server use the same key.
struct PurchasesCacheKeyFactory {
  static std::string GetCacheKey(const Guid& playerId, const std::string& sourceResourceId,
                                 const std::string& targetResourceId);
  static std::string FromCriteria(const ExchangeCriteria& criteria);
};

/// How long a counter that is stored at `now` lives: until the next midnight, UTC.
TimeSpan PurchaseCountLifetime(DateTime now);

/// Prices a player's next exchange by the number of those made today.
class ExchangeCriteriaCalculator {
 public:
  ExchangeCriteriaCalculator(const IReadOnlyConfigHandler& configHandler, ICache& purchaseCache);

  ExchangeCriteria FindAndCreateExchangeCriteria(const Guid& playerId, const std::string& sourceResourceId,
                                                 const std::string& targetResourceId) const;
  static int ResolveCost(const PurchaseTable& table, std::int64_t purchasesMade);

 private:
  PurchaseConfig _config;
  ICache& _purchaseCache;
};

}  // namespace Zendra::Vantorra
