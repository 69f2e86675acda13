#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commons/guid.h"
#include "rules/economy/resource.h"

namespace Zendra::Vantorra {

/// An offer to exchange one resource for another.
struct PurchaseTable {
  ResourceQuantity ResourceForSale;
  std::string CostResourceId;
  /// Whether purchases go on at the last price.
  bool AllowInfinitePurchases = true;
  /// The price of the day's first, second, ... purchase.
  std::vector<int> Costs;
};
BOOST_DESCRIBE_STRUCT(PurchaseTable, (), (ResourceForSale, CostResourceId, AllowInfinitePurchases, Costs))

struct PurchaseConfig {
  static constexpr const char* ConfigKey = "PurchaseTables";

  std::vector<PurchaseTable> PurchaseTables;
};
BOOST_DESCRIBE_STRUCT(PurchaseConfig, (), (PurchaseTables))

/// One priced exchange: the player pays `Source` and gets `Target`.
struct ExchangeCriteria {
  Guid PlayerId;
  ResourceQuantity Source;
  ResourceQuantity Target;
};

struct ExchangeResult {
  std::int64_t PurchaseCount = 0;
  std::optional<std::vector<PlayerResource>> AffectedResources;
};
BOOST_DESCRIBE_STRUCT(ExchangeResult, (), (PurchaseCount, AffectedResources))

}  // namespace Zendra::Vantorra
