/*
 * Executes or rolls back transactions through the transaction repository and answers the balances
 * they touched. The single forms wrap their transaction in a range of one. Each range runs inside
 * a repository transaction that is committed only once the balances have been read back, so an
 * exception on the way skips the commit.
 */
#include "rules/economy/transaction_handler.h"

#include "commons/collections/lists.h"

namespace Zendra::Vantorra {

namespace {

/// An unpaid or empty withdrawal may leave no record behind, and a missing record holds nothing.
PlayerResource OnlyBalance(const std::vector<PlayerResource>& balances, const Transaction& transaction) {
  if (!balances.empty()) return balances.front();
  return {.PlayerId = transaction.PlayerId, .ResourceId = transaction.ResourceId};
}

}  // namespace

PlayerResource TransactionHandler::Execute(const Transaction& transaction, UnsuccessfulBehaviour behaviour) const {
  return OnlyBalance(ExecuteRange({transaction}, behaviour), transaction);
}

std::vector<PlayerResource> TransactionHandler::ExecuteRange(const std::vector<Transaction>& transactions,
                                                             UnsuccessfulBehaviour behaviour) const {
  // Every amount is checked before anything begins, so one negative amount refuses the whole
  // range.
  for (const Transaction& transaction : transactions) {
    if (transaction.Amount < 0)
      throw ArgumentOutOfRangeException("Amount", "A transaction's amount cannot be negative.");
  }
  const auto change = BeginTransaction();
  auto balances = ReadBalances(_transactions.ExecuteRange(transactions, behaviour));
  change->Commit();
  return balances;
}

PlayerResource TransactionHandler::Rollback(const Transaction& transaction, const std::string& message) const {
  return OnlyBalance(RollbackRange({transaction}, message), transaction);
}

std::vector<PlayerResource> TransactionHandler::RollbackRange(const std::vector<Transaction>& transactions,
                                                              const std::string& message) const {
  const auto change = BeginTransaction();
  auto balances = ReadBalances(_transactions.RollbackRange(transactions, message));
  change->Commit();
  return balances;
}

// Takes the transactions that the repository returned, not the caller's, because TransactionIssuer
// leaves PlayerResourceId unset. Transactions on balances A, B and A again give the ids A, B.
std::vector<PlayerResource> TransactionHandler::ReadBalances(const std::vector<Transaction>& executed) const {
  std::vector<Guid> ids;
  for (const Transaction& transaction : executed) {
    if (!Contains(ids, transaction.PlayerResourceId)) ids.push_back(transaction.PlayerResourceId);
  }
  return Select(_balances.GetRange(ids), [](const auto& balance) { return *balance; });
}

}  // namespace Zendra::Vantorra
