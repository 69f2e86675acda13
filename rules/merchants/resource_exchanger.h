#pragma once

#include <string>

#include "rules/economy/transaction_handler.h"
#include "rules/merchants/exchange_pricing.h"

namespace Zendra::Vantorra {

/// Exchanges one resource for another, one exchange of a pair at a time, and counts the day's purchases.
class ResourceExchanger {
 public:
  ResourceExchanger(const TransactionHandler& transactions, const ExchangeCriteriaCalculator& calculator,
                    ICache& purchaseCache)
      : _transactions(transactions), _calculator(calculator), _purchaseCache(purchaseCache) {}

  ExchangeResult Exchange(const Guid& playerId, const std::string& sourceResourceId,
                          const std::string& targetResourceId) const;
  ExchangeResult PerformExchange(const ExchangeCriteria& criteria) const;
  ExchangeResult GetCurrentPurchaseCount(const Guid& playerId, const std::string& sourceResourceId,
                                         const std::string& targetResourceId) const;

 private:
  const TransactionHandler& _transactions;
  const ExchangeCriteriaCalculator& _calculator;
  ICache& _purchaseCache;
};

}  // namespace Zendra::Vantorra
