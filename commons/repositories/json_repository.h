/*
 * Loads a whole file of records into memory on first use, one list for each context, and answers
 * searches from that list. A change edits the list inside `Change`, which then saves the whole
 * list, or leaves that to the commit when a transaction is open; if the edit or the save fails,
 * the list is dropped and the next use loads the file again. Records are copied through `Map` on
 * the way in and out, unless the configuration turns that off. The searchable and blueprint
 * classes add only a filter.
 */
#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "commons/collections/lists.h"
#include "commons/json/json_equality_comparer.h"
#include "commons/repositories/json_repository_core.h"
#include "commons/repositories/repository.h"

namespace Zendra::Commons::System {

/// Keeps all records of one kind as a JSON array in a file, which each change rewrites. Several threads may read at
/// once; a writer must be alone.
template <class TItem, class TId = Guid>
class JsonRepositoryBase : public JsonRepositoryCore,
                           public virtual IRepository<TItem, TId>,
                           public virtual IRangeRepository<TItem, TId>,
                           public virtual IEqualityComparerService<TItem> {
 public:
  using List = std::vector<Shared<TItem>>;

  explicit JsonRepositoryBase(const IJsonSerializer& serializer, JsonRepositoryConfig config = {},
                              std::shared_ptr<IJsonRepositoryFileHandler> fileHandler = nullptr,
                              std::shared_ptr<DefaultEqualityComparer<TItem>> comparer = nullptr)
      : JsonRepositoryCore(serializer, std::move(config), std::move(fileHandler)),
        _comparer(comparer ? std::move(comparer) : std::make_shared<JsonEqualityComparer<TItem>>(serializer)) {}

  const DefaultEqualityComparer<TItem>& EqualityComparer() const override { return *_comparer; }

  Shared<TItem> Get(const TId& id) override {
    const auto* found = FindFirst(Entities(), HasId{id});
    return found ? Map(*found) : nullptr;
  }

  List GetRange(const std::vector<TId>& ids) override {
    const List& entities = Entities();
    List items;
    for (const TId& id : ids) {
      if (const auto* found = FindSingle(entities, HasId{id})) items.push_back(Map(*found));
    }
    return items;
  }

  TItem Create(const TItem& item) override {
    TItem entity = Prepare(item);
    Change("create", typeid(TItem), IdText(entity.Id), [&] { Append(entity); });
    return entity;
  }

  std::vector<TItem> CreateRange(const std::vector<TItem>& items) override {
    std::vector<TItem> entities;
    for (const TItem& item : items) entities.push_back(Prepare(item));
    // One change covers the whole range, so the file is written once at most, and a failure at any
    // item also drops those appended before it.
    Change("create", typeid(TItem), {}, [&] {
      for (const TItem& entity : entities) Append(entity);
    });
    return entities;
  }

  TItem Update(const TItem& item) override {
    TItem entity = item;
    // `Replace` stamps `ModifiedAt` on this copy, so the answer carries the same time as the
    // stored record.
    Change("update", typeid(TItem), IdText(item.Id), [&] { Replace(entity); });
    return entity;
  }

  std::vector<TItem> UpdateRange(const std::vector<TItem>& items) override {
    std::vector<TItem> entities = items;
    Change("update", typeid(TItem), {}, [&] {
      for (TItem& entity : entities) Replace(entity);
    });
    return entities;
  }

  using IRepository<TItem, TId>::Delete;
  // Identifiers without a record are passed over, so deleting a missing one is no error.
  void Delete(const TId& id) override { DeleteRange(std::vector{id}); }

  using IRangeRepository<TItem, TId>::DeleteRange;
  void DeleteRange(const std::vector<TId>& ids) override {
    Change("delete", typeid(TItem), {},
           [&] { std::erase_if(Entities(), [&](const Shared<TItem>& entity) { return Contains(ids, entity->Id); }); });
  }

 protected:
  /// The current context's records, loaded on first use. A load that fails stores nothing.
  List& Entities() {
    const std::string context = CurrentContext();
    // The lock covers the lookup and the load, not later use of the list. The reference stays good
    // while other contexts are added, as a map does not move its elements, but not once
    // `DropContext` erases this one.
    const std::lock_guard lock(_lock);
    const auto found = _contexts.find(context);
    return found != _contexts.end() ? found->second : _contexts.emplace(context, LoadEntities()).first->second;
  }

  /// A file that cannot be read, such as a pipe in its place, is damaged like one that does not parse.
  virtual List LoadEntities() {
    try {
      const auto text = LoadJson();
      if (!text) return GetDefaultList();
      List entities = FromJson<List>(Serializer().Parse(*text));
      // `HasId` and the delete follow each pointer without a check, so no null may enter the list.
      if (Contains(entities, nullptr)) throw JsonException("A record is null.");
      return entities;
    } catch (const Exception&) {
      if (!Config().FlushContentOnDeserializationErrors) throw;
    }
    // Giving up a damaged file still needs `EmptyIfNotOnDisk`; without it this throws as for a
    // missing file.
    return GetDefaultList();
  }

  virtual List GetDefaultList() {
    if (!Config().EmptyIfNotOnDisk) ThrowMissingFile();
    return {};
  }

  void SaveEntities(const List& entities) {
    FileHandler().Write(FullRepositoryName(), Serializer().Serialize(entities));
  }

  Shared<TItem> Map(const Shared<TItem>& item) const {
    return Config().NoMapping ? item : FromJson<Shared<TItem>>(ToJson(item));
  }

  virtual TId GenerateNewId() {
    // Any other identifier type must accept the text of a Guid.
    if constexpr (std::is_same_v<TId, Guid>) {
      return Guid::NewGuid();
    } else {
      return Guid::NewGuid().ToString();
    }
  }
  // A default value, such as an empty string, counts as unset and makes `Prepare` give the item a
  // new identifier.
  virtual bool IsNotSet(const TId& id) const { return id == TId{}; }

 private:
  struct HasId {
    const TId& Id;
    bool operator()(const Shared<TItem>& entity) const { return entity->Id == Id; }
  };

  std::string IdText(const TId& id) const { return IsNotSet(id) ? std::string() : fmt::format("{}", id); }

  TItem Prepare(TItem entity) {
    if (IsNotSet(entity.Id)) entity.Id = GenerateNewId();
    // This overwrites a creation time given by the caller.
    entity.CreatedAt = DateTimeProvider::UtcNow();
    return entity;
  }

  void Append(const TItem& entity) {
    List& entities = Entities();
    // Items appended earlier in the same range are already in the list, so a duplicate inside the
    // range is caught too.
    if (FindFirst(entities, HasId{entity.Id})) {
      throw DataAccessException(fmt::format("Item with id '{}' already exists in repository.", entity.Id));
    }
    entities.push_back(Map(std::make_shared<TItem>(entity)));
  }

  void Replace(TItem& entity) {
    entity.ModifiedAt = DateTimeProvider::UtcNow();
    // The whole record is replaced, `CreatedAt` included, so the caller has to pass the stored
    // creation time along.
    Single(Entities(), HasId{entity.Id}) = Map(std::make_shared<TItem>(entity));
  }

  void SaveCurrentContext() override { SaveEntities(Entities()); }
  void DropContext(const std::string& context) override {
    const std::lock_guard lock(_lock);
    // The next `Entities` call for this context reads the file again.
    _contexts.erase(context);
  }

  std::shared_ptr<DefaultEqualityComparer<TItem>> _comparer;
  std::recursive_mutex _lock;
  std::map<std::string, List> _contexts;
};

template <class TItem, class TCriteria, class TId = Guid>
class SearchableJsonRepositoryBase : public JsonRepositoryBase<TItem, TId>,
                                     public virtual ISearchableRepository<TItem, TCriteria, TId> {
 public:
  using JsonRepositoryBase<TItem, TId>::JsonRepositoryBase;

  std::vector<Shared<TItem>> GetByCriteria(const TCriteria& criteria) override {
    const auto matches = CreateExpression(criteria);
    std::vector<Shared<TItem>> items;
    for (const Shared<TItem>& entity : this->Entities()) {
      // The filter sees the stored record, and only matches pay for a copy.
      if (matches(*entity)) items.push_back(this->Map(entity));
    }
    return items;
  }

 protected:
  virtual std::function<bool(const TItem&)> CreateExpression(const TCriteria& criteria) const = 0;
};

template <class TItem, class TId = Guid>
class JsonBlueprintRepositoryBase : public SearchableJsonRepositoryBase<TItem, BlueprintCriteria, TId>,
                                    public virtual IBlueprintRepository<TItem, TId> {
 public:
  using SearchableJsonRepositoryBase<TItem, BlueprintCriteria, TId>::SearchableJsonRepositoryBase;

 protected:
  std::function<bool(const TItem&)> CreateExpression(const BlueprintCriteria& criteria) const override {
    // The criteria are captured by value because the function outlives this call. With a moment of
    // 11:00, an item created at 10:00 and modified at 12:00 matches.
    return [criteria](const TItem& item) { return criteria.Matches(item); };
  }
};

template <class TItem>
using JsonStringIdBlueprintRepositoryBase = JsonBlueprintRepositoryBase<TItem, std::string>;

}  // namespace Zendra::Commons::System
