/*
 * Returns a poolable to its pool, or destroys it when it has none.
 */
#include "foundation/pools/poolable.h"

#include "foundation/pools/pool_service.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(DefaultPoolable);

void IPoolable::ReturnToPool() {
  // `IPoolable` is no `Component`, so this casts across and throws if the object is not one.
  auto& component = dynamic_cast<Component&>(*this);
  if (const auto pool = Pool()) {
    pool->ReturnObject(&component);
  } else {
    component.Owner().Destroy();
  }
}

}  // namespace Zendra::Vantorra::Game
