#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/namespaces.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {

/// What loading a `T` gives: a shared asset, or a handle to a template or to the component on its root.
template <class T>
using Loaded = std::conditional_t<std::derived_from<T, Asset>, std::shared_ptr<T>, Ref<T>>;

/// None when there is no `T` at the path.
template <class T>
Loaded<T> LoadContent(const std::string& path) {
  if constexpr (std::derived_from<T, Asset>) {
    return LoadAsset<T>(path);
  } else if constexpr (std::same_as<T, SceneObject>) {
    return LoadTemplate(path);
  } else {
    return LoadTemplate<T>(path);
  }
}

/// Loads the built-in resource at a fixed path.
template <class T>
class ResourceLoader {
 public:
  explicit ResourceLoader(std::string path) : _path(std::move(path)) {}
  virtual ~ResourceLoader() = default;

  virtual Loaded<T> Load() const { return LoadContent<T>(_path); }

 private:
  std::string _path;
};

/// Stands for a built-in resource that is loaded when it is needed.
template <class T>
class ResourceProvider {
 public:
  explicit ResourceProvider(std::string path) : _path(std::move(path)) {}

  Loaded<T> Get() const { return LoadContent<T>(_path); }

 private:
  std::string _path;
};

}  // namespace Zendra::Vantorra::Game
