#pragma once

#include <memory>
#include <string>

#include "platform/assets/asset.h"
#include "platform/assets/data.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {

/// What a track or a named reference stands for: a scene object, a component, an asset, or nothing.
class Binding {
 public:
  Binding() = default;
  template <std::derived_from<Object> T>
  Binding(const Ref<T>& object) : _object(object) {}
  template <std::derived_from<Asset> T>
  Binding(std::shared_ptr<T> asset) : _asset(std::move(asset)) {}

  explicit operator bool() const { return _object || _asset; }
  /// The bound object, or the bound component's.
  Ref<SceneObject> Node() const;
  /// The bound thing if it is a T, else the T on its object.
  template <std::derived_from<Object> T>
  Ref<T> As() const {
    if (const auto itself = _object.As<T>()) return itself;
    const auto node = Node();
    if constexpr (std::same_as<T, SceneObject>) {
      return node;
    } else {
      return node ? node->GetComponent<T>() : nullptr;
    }
  }
  template <std::derived_from<Asset> T>
  std::shared_ptr<T> AsAsset() const {
    return std::dynamic_pointer_cast<T>(_asset);
  }

 private:
  Ref<Object> _object;
  std::shared_ptr<Asset> _asset;
};

/// How a timeline, which many directors share, names an object; see TimelineDirector::Resolve.
struct NamedReference {
  std::string Name;
  /// Set when the name is "@Path".
  Ref<SceneObject> Template;
};
void Read(const Data& data, NamedReference& reference);

}  // namespace Zendra::Vantorra::Platform
