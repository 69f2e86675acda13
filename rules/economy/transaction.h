#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "commons/errors.h"
#include "commons/guid.h"
#include "commons/repositories/repository_item.h"

namespace Zendra::Vantorra {

enum class TransactionStatus { Processing, Succeeded, NonSufficientResources };
BOOST_DESCRIBE_ENUM(TransactionStatus, Processing, Succeeded, NonSufficientResources)

enum class TransactionType { Withdrawal, Deposit, Rollback };
BOOST_DESCRIBE_ENUM(TransactionType, Withdrawal, Deposit, Rollback)

/// What executing a withdrawal does when the balance does not cover it.
enum class UnsuccessfulBehaviour { SetStatus, ThrowException };

/// One change of one balance. `Amount` is never negative: `Type` gives the direction.
struct Transaction : RepositoryItemBase<> {
  Guid PlayerId;
  std::string ResourceId;
  Guid PlayerResourceId;
  /// What was paid for or rewarded.
  std::string TransactionItemId;
  /// The rule that issued it.
  Guid TransactionTypeId;
  TransactionStatus Status = TransactionStatus::Processing;
  TransactionType Type = TransactionType::Withdrawal;
  std::int64_t Amount = 0;
  std::string Message;

  bool IsDeposit() const { return Type == TransactionType::Deposit; }
  bool IsWithdrawal() const { return Type == TransactionType::Withdrawal; }
  bool IsDepositOrRollback() const { return IsDeposit() || Type == TransactionType::Rollback; }
};
BOOST_DESCRIBE_STRUCT(Transaction, (RepositoryItemBase<>),
                      (PlayerId, ResourceId, PlayerResourceId, TransactionItemId, TransactionTypeId, Status, Type,
                       Amount, Message))

/// Issues one rule's transactions for one player and one purpose.
struct TransactionIssuer {
  Guid TypeId;
  Guid PlayerId;
  std::string ItemId;

  Transaction Withdrawal(std::string resourceId, std::int64_t amount, std::string message = {}) const;
  Transaction Deposit(std::string resourceId, std::int64_t amount, std::string message = {}) const;
};

class NonSufficientResourcesException : public ForbiddenException {
  using ForbiddenException::ForbiddenException;
};

class TransactionException : public Exception {
  using Exception::Exception;
};

}  // namespace Zendra::Vantorra
