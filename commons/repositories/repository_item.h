#pragma once

#include <boost/describe.hpp>
#include <memory>
#include <optional>

#include "commons/date_time.h"
#include "commons/guid.h"

namespace Zendra::Commons::System {

/// A record as a repository hands it out: shared, read-only, and null for none. To change one, copy it.
template <class T>
using Shared = std::shared_ptr<const T>;

template <class TId = Guid>
struct IdItemBase {
  TId Id{};

  BOOST_DESCRIBE_CLASS(IdItemBase, (), (Id), (), ())
};

/// The base of every stored record.
template <class TId = Guid>
struct RepositoryItemBase : IdItemBase<TId> {
  DateTime CreatedAt;
  std::optional<DateTime> ModifiedAt;

  BOOST_DESCRIBE_CLASS(RepositoryItemBase, (IdItemBase<TId>), (CreatedAt, ModifiedAt), (), ())
};

/// The base of the searches in one player's records.
struct PlayerCriteria {
  Guid PlayerId;
};

/// Finds the blueprints that changed strictly after a moment.
struct BlueprintCriteria {
  DateTime CreatedOrModifiedAfter;

  template <class TId>
  bool Matches(const RepositoryItemBase<TId>& item) const {
    return item.CreatedAt > CreatedOrModifiedAfter || (item.ModifiedAt && *item.ModifiedAt > CreatedOrModifiedAfter);
  }
};

}  // namespace Zendra::Commons::System
