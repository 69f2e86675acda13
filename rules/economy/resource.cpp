/*
 * Prices a resource in a given currency: the first matching exchange rate decides, and without one
 * DefaultCost applies.
 */
#include "rules/economy/resource.h"

#include "commons/collections/lists.h"

namespace Zendra::Vantorra {

int Resource::GetCostInCurrency(std::string_view currencyResourceId) const {
  const auto* rate =
      FindFirst(ExchangeRates, [&](const ExchangeRate& each) { return each.ResourceId == currencyResourceId; });
  return rate ? rate->Cost : DefaultCost;
}

}  // namespace Zendra::Vantorra
