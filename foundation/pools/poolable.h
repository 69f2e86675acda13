#pragma once

#include <memory>
#include <utility>

#include "foundation/namespaces.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Game {

class ServicePool;

/// A pooled component that wants to hear of its comings and goings.
class IPoolable {
 public:
  virtual ~IPoolable() = default;

  virtual void OnPulledFromPool() {}
  virtual void OnReturnedToPool() {}

  /// The pool of the pool service that made it; null for others, and once that pool is removed.
  std::shared_ptr<ServicePool> Pool() const { return _pool.lock(); }
  void SetPool(std::weak_ptr<ServicePool> pool) { _pool = std::move(pool); }

  /// Gives it back to `Pool`. Without one nobody would use it again, so it is destroyed.
  void ReturnToPool();

 private:
  std::weak_ptr<ServicePool> _pool;
};

/// Passes over the items that are gone.
template <class Range>
void ReturnAllPoolables(const Range& items) {
  for (const auto& item : items) {
    if (item) item->ReturnToPool();
  }
}

/// Makes any object poolable.
class DefaultPoolable final : public Component, public IPoolable {
  BOOST_DESCRIBE_CLASS(DefaultPoolable, (Component), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
