#pragma once

#include <fmt/format.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "commons/equality_comparer.h"
#include "commons/errors.h"
#include "commons/guid.h"
#include "commons/repositories/repository_item.h"

// One class usually fulfils several of these contracts, so derive from them virtually.
namespace Zendra::Commons::System {

template <class TEntity, class TId = Guid>
class IReadOnlyRepository {
 public:
  virtual ~IReadOnlyRepository() = default;
  /// Null when there is no such record.
  virtual Shared<TEntity> Get(const TId& id) = 0;
};

template <class TEntity, class TId = Guid>
class IReadOnlyRangeRepository {
 public:
  virtual ~IReadOnlyRangeRepository() = default;
  /// In the order of the identifiers; those without a record are skipped.
  virtual std::vector<Shared<TEntity>> GetRange(const std::vector<TId>& ids) = 0;
};

/// `Create` and `Update` answer the record as stored, with its identifier and time stamps.
template <class TEntity, class TId = Guid>
class IRepository : public virtual IReadOnlyRepository<TEntity, TId> {
 public:
  virtual TEntity Create(const TEntity& item) = 0;
  virtual TEntity Update(const TEntity& item) = 0;
  virtual void Delete(const TId& id) = 0;
  void Delete(const TEntity& item) { Delete(item.Id); }
};

template <class TEntity, class TId = Guid>
class IRangeRepository : public virtual IReadOnlyRangeRepository<TEntity, TId> {
 public:
  virtual std::vector<TEntity> CreateRange(const std::vector<TEntity>& items) = 0;
  virtual std::vector<TEntity> UpdateRange(const std::vector<TEntity>& items) = 0;
  virtual void DeleteRange(const std::vector<TId>& ids) = 0;
  void DeleteRange(const std::vector<TEntity>& items) {
    std::vector<TId> ids;
    for (const TEntity& item : items) ids.push_back(item.Id);
    DeleteRange(ids);
  }
};

template <class TItem, class TCriteria, class TId = Guid>
class ISearchableRepository {
 public:
  virtual ~ISearchableRepository() = default;
  virtual std::vector<Shared<TItem>> GetByCriteria(const TCriteria& criteria) = 0;
};

/// Rolls back when it is destroyed without a commit. Once finished, it does nothing more.
class IRepositoryTransaction {
 public:
  virtual ~IRepositoryTransaction() = default;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  virtual Guid TransactionId() const = 0;
};

class ITransactionalRepository {
 public:
  virtual ~ITransactionalRepository() = default;
  [[nodiscard]] virtual std::unique_ptr<IRepositoryTransaction> BeginTransaction() = 0;
};

template <class TItem>
class IEqualityComparerService {
 public:
  virtual ~IEqualityComparerService() = default;
  virtual const DefaultEqualityComparer<TItem>& EqualityComparer() const = 0;
};

template <class TItem, class TId = Guid>
class IBlueprintRepository : public virtual IReadOnlyRepository<TItem, TId>,
                             public virtual IReadOnlyRangeRepository<TItem, TId>,
                             public virtual IEqualityComparerService<TItem>,
                             public virtual ISearchableRepository<TItem, BlueprintCriteria, TId> {};

template <class TItem, class TId = Guid>
class IBlueprintClientRepository : public virtual IBlueprintRepository<TItem, TId> {
 public:
  virtual std::vector<Shared<TItem>> GetAll() = 0;
};

/// A missing record is an `ItemNotFoundException`.
template <class TEntity, class TId>
Shared<TEntity> GetNonNull(IReadOnlyRepository<TEntity, TId>& repository, const std::type_identity_t<TId>& id) {
  if (Shared<TEntity> item = repository.Get(id)) return item;
  throw ItemNotFoundException(fmt::format("Cannot find item with id '{}'.", id), "id");
}

}  // namespace Zendra::Commons::System
