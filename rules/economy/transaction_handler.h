#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/player_repositories.h"

namespace Zendra::Vantorra {

/// The one way in which the rules change balances. A range applies wholly or not at all, and the answer holds each
/// changed balance once, in the order of first touch.
class TransactionHandler {
 public:
  TransactionHandler(ITransactionRepository& transactions, IPlayerResourceRepository& balances)
      : _transactions(transactions), _balances(balances) {}

  PlayerResource Execute(const Transaction& transaction,
                         UnsuccessfulBehaviour behaviour = UnsuccessfulBehaviour::ThrowException) const;
  std::vector<PlayerResource> ExecuteRange(
      const std::vector<Transaction>& transactions,
      UnsuccessfulBehaviour behaviour = UnsuccessfulBehaviour::ThrowException) const;

  PlayerResource Rollback(const Transaction& transaction, const std::string& message) const;
  std::vector<PlayerResource> RollbackRange(const std::vector<Transaction>& transactions,
                                            const std::string& message) const;

  [[nodiscard]] std::unique_ptr<IRepositoryTransaction> BeginTransaction() const {
    return _transactions.BeginTransaction();
  }

 private:
  std::vector<PlayerResource> ReadBalances(const std::vector<Transaction>& executed) const;

  ITransactionRepository& _transactions;
  IPlayerResourceRepository& _balances;
};

}  // namespace Zendra::Vantorra
