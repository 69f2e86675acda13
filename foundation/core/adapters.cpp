/*
 * Puts object creation and system information behind small adapter classes.
 */
#include "foundation/core/adapters.h"

#include <unistd.h>

namespace Zendra::Vantorra::Game {

Ref<SceneObject> InjectionContainerAdapter::InstantiateTemplate(Ref<SceneObject> original, Ref<SceneObject> parent) {
  return Instantiate(original, parent, Injection::On);
}

Ref<SceneObject> ObjectInstantiateWrapper::Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent,
                                                       bool worldPositionStays) {
  if (!original) throw ArgumentNullException("original", "There is nothing to instantiate.");
  // Qualified because this method's own name hides the free function.
  const auto copy = Platform::Instantiate(original, parent);
  if (worldPositionStays && parent) {
    copy->SetPosition(original->Position());
    copy->SetRotation(original->Rotation());
    // Dividing by the parent's scale keeps the world size: 2 under a parent of 4 becomes 0.5.
    copy->SetLocalScale(original->WorldScale() / parent->WorldScale());
  }
  return copy;
}

std::int64_t SystemInfoAdapter::GetSystemMemorySize() const {
  // Whole mebibytes: 2097152 pages of 4096 bytes give 8192. The product is formed in 64 bits.
  return std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

}  // namespace Zendra::Vantorra::Game
