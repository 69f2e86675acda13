/*
 * Keeps player records in the vectors of one MemoryStore and lays the repository interfaces over
 * them, so rules can run without a database. Tables and ledger hold only a reference to the store:
 * objects built over the same store see each other's writes, and the store must outlive them and
 * their transactions. The failure switches belong to the single object instead, so a test can
 * break one repository while the rest keep working. A transaction begun through a table or the
 * ledger covers all record types at once.
 */
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "commons/collections/lists.h"
#include "commons/repositories/cache.h"
#include "commons/repositories/json_repository_files.h"
#include "rules/player_repositories.h"

namespace Zendra::Vantorra {

/// The players' records in memory, with transactions that nest.
struct MemoryStore {
  // Records are found by type, so each type may appear in this tuple only once; a second vector of
  // the same type would not compile in All. Copying the struct copies every record, which is what
  // transactions rely on.
  std::tuple<std::vector<PlayerProfile>, std::vector<PlayerCombatant>, std::vector<PlayerTeam>,
             std::vector<PlayerResource>, std::vector<DungeonFinished>, std::vector<ClaimedItem>,
             std::vector<Transaction>>
      Tables;

  // The reference is to the live vector. References to its elements last only until the table
  // grows, loses records or is rolled back.
  template <class T>
  std::vector<T>& All() {
    return std::get<std::vector<T>>(Tables);
  }

  std::unique_ptr<IRepositoryTransaction> Begin();
};

// T is the record, Interface the repository contract to fulfil and Criteria the query type. The
// bases are virtual so that one also inherited virtually by Interface exists once and is served by
// the same overrides.
template <class T, class Interface, class Criteria = PlayerCriteria>
class MemoryTable : public virtual Interface,
                    public virtual IPlayerRecordRepository<T, Criteria>,
                    public virtual ITransactionalRepository {
 public:
  explicit MemoryTable(MemoryStore& store) : _store(store) {}

  // Makes Create and Update throw before they touch the table. Reads and deletions go on working.
  bool FailsToWrite = false;

  // Lets tests read and edit stored records directly, past Update and the failure switch.
  std::vector<T>& All() { return _store.All<T>(); }

  // Returns a copy, or null for an unknown id. Changing the copy leaves the table as it was until
  // Update is called.
  Shared<T> Get(const Guid& id) override {
    const T* item = FindFirst(All(), [&](const T& each) { return each.Id == id; });
    return item ? std::make_shared<T>(*item) : nullptr;
  }
  // Follows the order of the ids and drops unknown ones: {a, x, a} with x unknown gives two copies
  // of a.
  std::vector<Shared<T>> GetRange(const std::vector<Guid>& ids) override {
    return Where(Select(ids, [&](const Guid& id) { return Get(id); }),
                 [](const auto& item) { return item != nullptr; });
  }
  std::vector<Shared<T>> GetByCriteria(const Criteria& criteria) override {
    return GetRange(Select(Where(All(), [&](const T& item) { return Matches(item, criteria); }), &T::Id));
  }
  // A given id is kept and only an empty one is replaced, which lets callers choose the id.
  // CreatedAt is always overwritten with the current time.
  T Create(const T& item) override {
    if (FailsToWrite) throw DataAccessException("The disk is full.");
    T& stored = All().emplace_back(item);
    if (stored.Id.IsEmpty()) stored.Id = Guid::NewGuid();
    stored.CreatedAt = DateTimeProvider::UtcNow();
    return stored;
  }
  // Replaces the whole record, CreatedAt included, so the caller should start from a fetched copy.
  T Update(const T& item) override {
    if (FailsToWrite) throw DataAccessException("The disk is full.");
    return Single(All(), [&](const T& each) { return each.Id == item.Id; }) = item;
  }
  // An unknown id is ignored.
  void Delete(const Guid& id) override {
    std::erase_if(All(), [&](const T& each) { return each.Id == id; });
  }
  std::vector<T> CreateRange(const std::vector<T>& items) override {
    return Select(items, [&](const T& item) { return Create(item); });
  }
  // Items are written one by one, so if one fails the earlier ones stay changed unless a
  // transaction takes them back.
  std::vector<T> UpdateRange(const std::vector<T>& items) override {
    return Select(items, [&](const T& item) { return Update(item); });
  }
  void DeleteRange(const std::vector<Guid>& ids) override {
    for (const Guid& id : ids) Delete(id);
  }
  std::unique_ptr<IRepositoryTransaction> BeginTransaction() override { return _store.Begin(); }

 protected:
  MemoryStore& _store;

 private:
  // The fields to compare are chosen at compile time. A record type without PlayerId skips the
  // owner test, and of the further criteria the first one present decides the result.
  static bool Matches(const T& item, const Criteria& criteria) {
    if constexpr (requires { item.PlayerId; }) {
      if (item.PlayerId != criteria.PlayerId) return false;
    }
    if constexpr (requires { criteria.ResourceId; }) return item.ResourceId == criteria.ResourceId;
    if constexpr (requires { criteria.DungeonId; }) return item.DungeonId == criteria.DungeonId;
    if constexpr (requires { criteria.LootTableId; }) return item.LootTableId == criteria.LootTableId;
    return true;
  }
};

/// For the repositories that add nothing to the common operations.
struct PlainRecords {};

using MemoryProfiles = MemoryTable<PlayerProfile, IPlayerProfileRepository>;
using MemoryCombatants = MemoryTable<PlayerCombatant, IPlayerCombatantRepository>;
using MemoryBalances = MemoryTable<PlayerResource, PlainRecords, PlayerResourceCriteria>;
using MemoryClaims = MemoryTable<ClaimedItem, PlainRecords, ClaimedItemCriteria>;

class MemoryTeams : public MemoryTable<PlayerTeam, IPlayerTeamRepository> {
 public:
  using MemoryTable::MemoryTable;
  std::vector<PlayerCombatant> GetCombatants(const Guid& teamId) override;
  PlayerTeam CreateDefaultTeam(const Guid& playerId, const std::vector<PlayerCombatant>& combatants) override;
};

class MemoryFinishedDungeons : public MemoryTable<DungeonFinished, IDungeonFinishedRepository, PlayerDungeonCriteria> {
 public:
  using MemoryTable::MemoryTable;
  void SetFinished(const std::string& dungeonId, const Guid& playerId, int rating) override;
  std::optional<DateTime> GetFinishedTime(const std::string& dungeonId, const Guid& playerId) override;
};

/// Applies transactions one by one and takes none back by itself, so that any atomicity is the rules' own.
class MemoryLedger : public ITransactionRepository {
 public:
  explicit MemoryLedger(MemoryStore& store) : _store(store) {}

  bool FailsToWrite = false;

  std::vector<Transaction> ExecuteRange(const std::vector<Transaction>& transactions,
                                        UnsuccessfulBehaviour behaviour) override;
  std::vector<Transaction> RollbackRange(const std::vector<Transaction>& transactions,
                                         const std::string& message) override;
  // Throwing makes a rule that calls an unsupported operation fail at once instead of working with
  // an empty answer.
  void DeleteRange(const std::vector<Transaction>&) override { throw NotSupportedException(); }
  std::vector<Shared<Transaction>> GetByCriteria(const PlayerCriteria&) override { throw NotSupportedException(); }
  std::unique_ptr<IRepositoryTransaction> BeginTransaction() override { return _store.Begin(); }

 private:
  MemoryStore& _store;
};

/// Lies outside the store, so no transaction covers it.
class ExpiringCache : public CacheBase {
 public:
  bool FailsToWrite = false;
  bool FailsToRelease = false;

  void Delete(const std::string& key) override { _entries.erase(key); }
  // Goes through GetValue, so an expired entry, or a stored JSON null, counts as absent.
  bool ContainsKey(const std::string& key) override { return !GetValue(key).is_null(); }
  void Release(const std::string& key, const std::string& token) override;

 private:
  void SetValue(const std::string& key, const Json& value, std::optional<TimeSpan> expiration) override;
  Json GetValue(const std::string& key) override;

  // Each value is paired with the moment it expires, not with its duration, so moving the test
  // clock is enough to expire it.
  std::map<std::string, std::pair<Json, DateTime>> _entries;
};

/// Lets a JSON repository live in memory alone.
class NoFiles : public IJsonRepositoryFileHandler {
  void Write(const std::string&, std::string_view) override {}
  // An empty JSON array, so a repository starts out with no records.
  std::optional<std::string> Read(const std::string&) override { return "[]"; }
  void Delete(const std::string&) override {}
  std::filesystem::path GetRepositoryFilePath(const std::string& name) const override { return name; }
};

}  // namespace Zendra::Vantorra
