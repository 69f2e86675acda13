/*
 * Implements whole-store transactions and the operations that go beyond a plain table. Begin
 * copies every record, and the copy is put back unless Commit drops it first. The team and ledger
 * methods build short-lived tables over the same store, so their writes land in the shared records
 * and are covered by whichever transaction is open.
 */
#include "tests/rules/memory_store.h"

namespace Zendra::Vantorra {

namespace {

// Transactions nest because each holds its own copy: an inner Commit drops only the inner one, and
// an outer rollback still returns to the earlier state.
class Snapshot final : public IRepositoryTransaction {
 public:
  explicit Snapshot(MemoryStore& store) : _store(store), _before(store) {}
  // Leaving scope without Commit, for instance through an exception, undoes everything since
  // construction.
  ~Snapshot() override { Rollback(); }

  void Commit() override { _before.reset(); }
  void Rollback() override {
    // The exchange empties _before, so a second call, including the destructor's after an explicit
    // Rollback, does nothing. The assignment replaces the vectors, so references to records taken
    // earlier are no longer valid.
    if (_before) _store = *std::exchange(_before, std::nullopt);
  }
  Guid TransactionId() const override { return {}; }

 private:
  MemoryStore& _store;
  std::optional<MemoryStore> _before;
};

}  // namespace

std::unique_ptr<IRepositoryTransaction> MemoryStore::Begin() { return std::make_unique<Snapshot>(*this); }

std::vector<PlayerCombatant> MemoryTeams::GetCombatants(const Guid& teamId) {
  // Heroes come back in the order of CombatantIds, and ids without a record are skipped, so the
  // list may be shorter than the team's.
  return Select(MemoryCombatants(_store).GetRange(Get(teamId)->CombatantIds), [](const auto& hero) { return *hero; });
}

PlayerTeam MemoryTeams::CreateDefaultTeam(const Guid& playerId, const std::vector<PlayerCombatant>& combatants) {
  // The heroes are stored first because the team needs the ids that Create assigns. The temporary
  // table has its own FailsToWrite, so a flag set on another hero table has no effect here.
  return Create({.PlayerId = playerId,
                 .CombatantIds = Select(MemoryCombatants(_store).CreateRange(combatants), &PlayerCombatant::Id)});
}

void MemoryFinishedDungeons::SetFinished(const std::string& dungeonId, const Guid& playerId, int rating) {
  Create({.PlayerId = playerId, .DungeonId = dungeonId, .Rating = rating});
}

std::optional<DateTime> MemoryFinishedDungeons::GetFinishedTime(const std::string& dungeonId, const Guid& playerId) {
  // Every finish appends a record, so after several wins the front one is the first stored.
  const auto found = GetByCriteria({{playerId}, dungeonId});
  return found.empty() ? std::nullopt : std::optional(found.front()->CreatedAt);
}

std::vector<Transaction> MemoryLedger::ExecuteRange(const std::vector<Transaction>& transactions,
                                                    UnsuccessfulBehaviour behaviour) {
  if (FailsToWrite) throw DataAccessException("The disk is full.");
  MemoryBalances balances(_store);
  return Select(transactions, [&](Transaction transaction) {
    const auto found = balances.GetByCriteria({{transaction.PlayerId}, transaction.ResourceId});
    // This is a copy of the stored record, so the arithmetic below touches the table only through
    // Update.
    PlayerResource balance =
        found.empty() ? balances.Create({.PlayerId = transaction.PlayerId, .ResourceId = transaction.ResourceId})
                      : *found.front();
    // With 39 stored and 40 withdrawn the copy holds -1: either the exception follows, or the
    // table keeps 39 and the transaction is recorded as NonSufficientResources.
    balance.Amount += transaction.IsDepositOrRollback() ? transaction.Amount : -transaction.Amount;
    if (balance.Amount < 0 && behaviour == UnsuccessfulBehaviour::ThrowException)
      throw NonSufficientResourcesException();
    if (balance.Amount >= 0) balances.Update(balance);
    transaction.Status = balance.Amount < 0 ? TransactionStatus::NonSufficientResources : TransactionStatus::Succeeded;
    transaction.PlayerResourceId = balance.Id;
    return _store.All<Transaction>().emplace_back(transaction);
  });
}

// Works on copies and appends them as new entries, so the original transactions stay in the
// ledger.
std::vector<Transaction> MemoryLedger::RollbackRange(const std::vector<Transaction>& transactions,
                                                     const std::string& message) {
  auto reversed = transactions;
  for (Transaction& transaction : reversed) {
    transaction.Type = TransactionType::Rollback;
    transaction.Message = message;
  }
  return ExecuteRange(reversed, UnsuccessfulBehaviour::ThrowException);
}

void ExpiringCache::Release(const std::string& key, const std::string& token) {
  if (FailsToRelease) throw ArgumentException("The lock is someone else's.");
  CacheBase::Release(key, token);
}

void ExpiringCache::SetValue(const std::string& key, const Json& value, std::optional<TimeSpan> expiration) {
  if (FailsToWrite) throw DataAccessException("The cache is down.");
  _entries[key] = {value, DateTimeProvider::UtcNow() + expiration.value_or(TimeSpan::MaxValue)};
}

Json ExpiringCache::GetValue(const std::string& key) {
  const auto entry = _entries.find(key);
  // The comparison is strict: an entry written for ten seconds is already gone at the tenth. An
  // expired entry stays in the map but reads as null JSON.
  return entry != _entries.end() && DateTimeProvider::UtcNow() < entry->second.second ? entry->second.first : Json();
}

}  // namespace Zendra::Vantorra
