#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commons/collections/lists.h"
#include "commons/json/json.h"
#include "local_server/store/database.h"
#include "rules/player_repositories.h"

namespace Zendra::Vantorra::Server {

/// The rows of one kind of player record, as JSON text.
class RecordRows {
 public:
  struct Row {
    Guid Id;
    Guid PlayerId;
    std::string Subject;
    std::string Json;
  };

  RecordRows(Database& database, std::string kind) : _database(database), _kind(std::move(kind)) {}

  std::optional<std::string> Get(const Guid& id);
  /// In the order of creation. An empty subject matches every row of the player.
  std::vector<std::string> Find(const Guid& playerId, const std::string& subject);
  void Insert(const Row& row);
  void Replace(const Row& row);
  void Delete(const Guid& id);
  void KeepNewest(const Guid& playerId, int count);

 private:
  Database& _database;
  std::string _kind;
};

/// One kind of player record in the database. `Subject` names the field by which the records can also be searched,
/// and `CriteriaSubject` its counterpart in the criteria.
template <class TItem, class TCriteria = PlayerCriteria, auto Subject = nullptr, auto CriteriaSubject = nullptr>
class RecordTable : public virtual IPlayerRecordRepository<TItem, TCriteria>, public virtual ITransactionalRepository {
 public:
  RecordTable(Database& database, std::string kind) : _database(database), _rows(database, std::move(kind)) {}

  std::unique_ptr<IRepositoryTransaction> BeginTransaction() override { return _database.BeginTransaction(); }

  Shared<TItem> Get(const Guid& id) override {
    const auto json = _rows.Get(id);
    return json ? Read(*json) : nullptr;
  }

  std::vector<Shared<TItem>> GetRange(const std::vector<Guid>& ids) override {
    std::vector<Shared<TItem>> items;
    for (const Guid& id : ids) {
      if (auto item = Get(id)) items.push_back(std::move(item));
    }
    return items;
  }

  std::vector<Shared<TItem>> GetByCriteria(const TCriteria& criteria) override {
    return Select(_rows.Find(criteria.PlayerId, TextOf<CriteriaSubject>(criteria)), Read);
  }

  /// The player's first record on that subject, or null.
  Shared<TItem> Find(const Guid& playerId, const std::string& subject) {
    const auto rows = subject.empty() ? std::vector<std::string>() : _rows.Find(playerId, subject);
    return rows.empty() ? nullptr : Read(rows.front());
  }

  TItem Create(const TItem& item) override {
    TItem stored = item;
    if (stored.Id.IsEmpty()) stored.Id = Guid::NewGuid();
    stored.CreatedAt = DateTimeProvider::UtcNow();
    _rows.Insert(RowOf(stored));
    return stored;
  }

  TItem Update(const TItem& item) override {
    TItem stored = item;
    stored.ModifiedAt = DateTimeProvider::UtcNow();
    _rows.Replace(RowOf(stored));
    return stored;
  }

  void Delete(const Guid& id) override { _rows.Delete(id); }

  // A failure ends the request, whose transaction undoes the part of a range that was written.
  std::vector<TItem> CreateRange(const std::vector<TItem>& items) override {
    return Select(items, [this](const TItem& item) { return Create(item); });
  }
  std::vector<TItem> UpdateRange(const std::vector<TItem>& items) override {
    return Select(items, [this](const TItem& item) { return Update(item); });
  }
  void DeleteRange(const std::vector<Guid>& ids) override {
    for (const Guid& id : ids) Delete(id);
  }

  /// Deletes all but so many of the player's records.
  void KeepNewest(const Guid& playerId, int count) { _rows.KeepNewest(playerId, count); }

 private:
  static Shared<TItem> Read(const std::string& json) { return FromJsonText<Shared<TItem>>(json); }

  template <auto Field, class Record>
  static std::string TextOf(const Record& record) {
    if constexpr (Field == nullptr) {
      return {};
    } else {
      return record.*Field;
    }
  }

  static RecordRows::Row RowOf(const TItem& item) {
    // A profile has no `PlayerId`: it is the player.
    RecordRows::Row row{item.Id, item.Id, TextOf<Subject>(item), ToJsonText(item)};
    if constexpr (requires { item.PlayerId; }) row.PlayerId = item.PlayerId;
    return row;
  }

  Database& _database;
  RecordRows _rows;
};

}  // namespace Zendra::Vantorra::Server
