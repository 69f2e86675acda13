/*
 * Builds transactions stamped with the issuer's player, item and rule. Nothing is executed or
 * stored here.
 */
#include "rules/economy/transaction.h"

#include <utility>

namespace Zendra::Vantorra {

Transaction TransactionIssuer::Withdrawal(std::string resourceId, std::int64_t amount, std::string message) const {
  return {.PlayerId = PlayerId,
          .ResourceId = std::move(resourceId),
          .TransactionItemId = ItemId,
          .TransactionTypeId = TypeId,
          .Type = TransactionType::Withdrawal,
          .Amount = amount,
          .Message = std::move(message)};
}

// The amount is passed on unchecked and keeps its sign; TransactionHandler::ExecuteRange is where
// a negative one is refused.
Transaction TransactionIssuer::Deposit(std::string resourceId, std::int64_t amount, std::string message) const {
  Transaction transaction = Withdrawal(std::move(resourceId), amount, std::move(message));
  transaction.Type = TransactionType::Deposit;
  return transaction;
}

}  // namespace Zendra::Vantorra
