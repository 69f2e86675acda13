/*
 * Copies a list of records into shared objects and serves them through the blueprint repository
 * interface, by id or filtered by criteria. The ordered list and the id map point at the same
 * objects.
 */
#pragma once

#include <unordered_map>
#include <vector>

#include "commons/json/json_equality_comparer.h"
#include "commons/namespaces.h"
#include "commons/repositories/repository.h"

namespace Zendra::Vantorra::Authoring {

/// Offers a list of records to the rules and the engine, which read through repositories.
template <class T, class TId = decltype(T::Id)>
class RecordShelf final : public IBlueprintRepository<T, TId> {
 public:
  explicit RecordShelf(const std::vector<T>& records) {
    // When two records share an id, the map keeps the later one, while GetByCriteria still sees
    // both.
    for (const T& record : records) _byId[record.Id] = _records.emplace_back(std::make_shared<T>(record));
  }

  // The contains test keeps a lookup of an unknown id from inserting an empty entry.
  Shared<T> Get(const TId& id) override { return _byId.contains(id) ? _byId[id] : nullptr; }

  std::vector<Shared<T>> GetRange(const std::vector<TId>& ids) override {
    std::vector<Shared<T>> found;
    for (const TId& id : ids) {
      // Unknown ids are skipped, so the result can be shorter than the request.
      if (Shared<T> record = Get(id)) found.push_back(record);
    }
    return found;
  }

  std::vector<Shared<T>> GetByCriteria(const BlueprintCriteria& criteria) override {
    std::vector<Shared<T>> found = _records;
    std::erase_if(found, [&](const Shared<T>& record) { return !criteria.Matches(*record); });
    return found;
  }

  const DefaultEqualityComparer<T>& EqualityComparer() const override { return _comparer; }

 private:
  std::vector<Shared<T>> _records;
  std::unordered_map<TId, Shared<T>> _byId;
  JsonEqualityComparer<T> _comparer{JsonSerializerAdapter::Default()};
};

}  // namespace Zendra::Vantorra::Authoring
