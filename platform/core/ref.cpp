/*
 * Reports use of an unusable Ref: `wasSet` tells a destroyed object from an empty handle, and the
 * message names the type without its pointer star.
 */
#include "platform/core/ref.h"

#include "commons/type_name.h"

namespace Zendra::Vantorra::Platform {

void ThrowUnusableRef(const std::type_info& pointerType, bool wasSet) {
  auto name = GetShortName(pointerType);
  std::erase(name, '*');
  if (wasSet) throw DestroyedObjectException("A destroyed " + name + " was used.");
  throw NullReferenceException("An empty reference to a " + name + " was used.");
}

}  // namespace Zendra::Vantorra::Platform
