/*
 * Keeps the players' balances and records each applied transaction in the history. A change starts
 * from `Balance`, which brings the stored record up to date, then checks the result, saves it and
 * writes the history entry. A range runs in one transaction of the store, so it is applied wholly
 * or not at all. `SetBalance` goes past all this and leaves no history.
 */
#include "local_server/store/ledger.h"

#include <fmt/format.h>

#include "commons/collections/lists.h"
#include "commons/errors.h"
#include "rules/saturate.h"

namespace Zendra::Vantorra::Server {
namespace {

void VerifyNotNegative(std::int64_t amount) {
  if (amount < 0) throw ArgumentOutOfRangeException("Amount", "An amount cannot be negative.");
}

// An exact match is enough: 5 owned covers 5, but not 6.
void VerifyCovers(const PlayerResource& balance, std::int64_t amount) {
  if (balance.Amount >= amount) return;
  throw NonSufficientResourcesException(
      fmt::format("Not enough {}: {} needed, {} owned.", balance.ResourceId, amount, balance.Amount));
}

}  // namespace

PlayerResource Ledger::Balance(const Guid& playerId, const std::string& resourceId) {
  if (const auto stored = _store.Balances.Find(playerId, resourceId)) return Recharged(*stored);
  // The id stays empty, which later tells `Save` to create a record instead of updating one.
  return {.PlayerId = playerId, .ResourceId = GetNonNull(_resources, resourceId)->Id};
}

std::vector<PlayerResource> Ledger::Balances(const Guid& playerId) {
  for (const auto& resource : _resources.GetByCriteria({})) {
    // This read can write: a recharging resource without a record gets one at 0, so that the query
    // below finds it.
    if (resource->RechargeRate > 0 && !_store.Balances.Find(playerId, resource->Id)) {
      SetBalance(playerId, resource->Id, 0);
    }
  }
  // A balance may outlast its resource in the content. It stays saved, but no client could show it.
  const auto stored = Where(_store.Balances.GetByCriteria({{playerId}}),
                            [this](const auto& balance) { return _resources.Get(balance->ResourceId); });
  return Select(stored, [this](const auto& balance) { return Recharged(*balance); });
}

PlayerResource Ledger::SetBalance(const Guid& playerId, const std::string& resourceId, std::int64_t amount) {
  VerifyNotNegative(amount);
  PlayerResource balance = Balance(playerId, resourceId);
  balance.Amount = amount;
  // The old recharge time belongs to the old amount and is not carried over to the new one.
  balance.LastRecharge.reset();
  return Save(balance);
}

void Ledger::VerifyAffordable(const Guid& playerId, const std::string& resourceId, std::int64_t amount) {
  VerifyCovers(Balance(playerId, resourceId), amount);
}

std::vector<Transaction> Ledger::ExecuteRange(const std::vector<Transaction>& transactions,
                                              UnsuccessfulBehaviour behaviour) {
  // An exception other than a shortage leaves through this object's destructor, which undoes the
  // range.
  const auto change = BeginTransaction();
  std::vector<Transaction> executed;
  try {
    for (const Transaction& transaction : transactions) executed.push_back(Apply(transaction));
  } catch (const NonSufficientResourcesException&) {
    if (behaviour == UnsuccessfulBehaviour::ThrowException) throw;
    // With 10 owned and two withdrawals of 6, the first leaves 4 and the second throws. The
    // rollback restores 10, and both come back as refused. It must precede the lookups below, or
    // they could return the id of a record that the rollback then removes.
    change->Rollback();
    return Select(transactions, [this](Transaction refused) {
      refused.PlayerResourceId = Balance(refused.PlayerId, refused.ResourceId).Id;
      refused.Status = TransactionStatus::NonSufficientResources;
      return refused;
    });
  }
  change->Commit();
  return executed;
}

std::vector<Transaction> Ledger::RollbackRange(const std::vector<Transaction>& transactions,
                                               const std::string& message) {
  // A withdrawal of 5 is reversed by a `Rollback` of 5, and a grant of 5 by a withdrawal of 5,
  // which fails if the player has since spent it. The reversals are new entries, so the id is
  // cleared and the originals stay in the history.
  return ExecuteRange(Select(transactions, [&](Transaction reversal) {
    reversal.Id = {};
    reversal.Type = reversal.IsWithdrawal() ? TransactionType::Rollback : TransactionType::Withdrawal;
    reversal.Message = message;
    return reversal;
  }));
}

// Removes the entries only; the balances keep what these transactions did to them.
void Ledger::DeleteRange(const std::vector<Transaction>& transactions) {
  _store.History.DeleteRange(Select(transactions, &Transaction::Id));
}

std::vector<Shared<Transaction>> Ledger::GetByCriteria(const PlayerCriteria& criteria) {
  return _store.History.GetByCriteria(criteria);
}

std::unique_ptr<IRepositoryTransaction> Ledger::BeginTransaction() { return _store.Balances.BeginTransaction(); }

Transaction Ledger::Apply(Transaction transaction) {
  // Must come first: a withdrawal of -5 would pass the cover check and add 5.
  VerifyNotNegative(transaction.Amount);
  PlayerResource balance = Balance(transaction.PlayerId, transaction.ResourceId);
  if (transaction.IsWithdrawal()) VerifyCovers(balance, transaction.Amount);
  // The wide type holds a sum beyond 64 bits, which is then cut to the limit, so a grant on a full
  // balance cannot wrap to a negative one.
  const WideAmount change = transaction.IsWithdrawal() ? -transaction.Amount : transaction.Amount;
  balance.Amount = Saturate<std::int64_t>(balance.Amount + change);

  // The balance is saved before the history entry, because a new record has no id until then.
  transaction.PlayerResourceId = Save(balance).Id;
  transaction.Status = TransactionStatus::Succeeded;
  return _store.History.Create(transaction);
}

PlayerResource Ledger::Recharged(const PlayerResource& balance) {
  // The first update that reaches the cap keeps its recharge time, and the second drops it. A client, which updates
  // all the time, has seen both.
  return _updater.Update(_updater.Update(balance));
}

PlayerResource Ledger::Save(const PlayerResource& balance) {
  return balance.Id.IsEmpty() ? _store.Balances.Create(balance) : _store.Balances.Update(balance);
}

}  // namespace Zendra::Vantorra::Server
