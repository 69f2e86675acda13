/*
 * Finds the scene object behind a binding, null for an asset, and reads named references, loading
 * a template object too when the name starts with '@'.
 */
#include "platform/timeline/binding.h"

namespace Zendra::Vantorra::Platform {

Ref<SceneObject> Binding::Node() const {
  if (const auto component = _object.As<Component>()) return &component->Owner();
  return _object.As<SceneObject>();
}

void Read(const Data& data, NamedReference& reference) {
  reference = {data.As<std::string>(), nullptr};
  if (reference.Name.starts_with('@')) Read(data, reference.Template);
}

}  // namespace Zendra::Vantorra::Platform
