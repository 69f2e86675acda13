/*
 * Puts replaceable seams between game code and the engine for injection, instantiation,
 * destruction and memory queries, so that callers depend on virtual methods. The component-typed
 * templates are thin layers over the virtual object-level methods: they copy the whole owning
 * object, then fetch the matching component from the copy.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/namespaces.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {

/// Injects what the container did not create, and instantiates templates with injection.
class IInjectionContainerAdapter {
 public:
  virtual ~IInjectionContainerAdapter() = default;

  /// A component or an asset.
  virtual void Inject(Authored& object) = 0;
  virtual Ref<SceneObject> InstantiateTemplate(Ref<SceneObject> original, Ref<SceneObject> parent) = 0;

  template <class T>
  Ref<T> InstantiateTemplateForComponent(Ref<T> original, Ref<SceneObject> parent = nullptr) {
    // The owner is copied whole, and the component returned is the copy's, not the original's.
    // `original` must not be null, because it is dereferenced for its owner.
    return InstantiateTemplate(&original->Owner(), parent)->template GetComponent<T>();
  }

  template <class T>
  Ref<T> InstantiateTemplateResourceForComponent(const std::string& resourcePath, Ref<SceneObject> parent = nullptr) {
    const auto original = LoadTemplate<T>(resourcePath);
    // This has to come before the next call, which dereferences the template. The exception
    // carries the path, so bad content can be traced.
    if (!original) throw ContentException("There is no fitting template \"" + resourcePath + "\".");
    return InstantiateTemplateForComponent(original, parent);
  }
};

class InjectionContainerAdapter final : public IInjectionContainerAdapter {
 public:
  // Injection here is the object's own `OnInjected` hook; the adapter keeps no state.
  void Inject(Authored& object) override { object.OnInjected(); }
  Ref<SceneObject> InstantiateTemplate(Ref<SceneObject> original, Ref<SceneObject> parent) override;
};

/// Instantiates without injection.
class ObjectInstantiateWrapper {
 public:
  virtual ~ObjectInstantiateWrapper() = default;

  virtual Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent, bool worldPositionStays);

  template <std::derived_from<Component> T>
  Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent, bool worldPositionStays) {
    // Ends in the virtual overload above, so overriding that one also governs component copies.
    return Instantiate(Ref(&original->Owner()), parent, worldPositionStays)->template GetComponent<T>();
  }
};

class SceneObjectDestroyer {
 public:
  virtual ~SceneObjectDestroyer() = default;

  /// Destroys the component's whole object.
  virtual void Destroy(Component& component) { Destroy(component.Owner()); }
  // The component overload lands here too, so a subclass that overrides this one sees both kinds
  // of destruction.
  virtual void Destroy(SceneObject& object) { object.Destroy(); }
};

class ISystemInfoAdapter {
 public:
  virtual ~ISystemInfoAdapter() = default;
  /// In megabytes.
  virtual std::int64_t GetSystemMemorySize() const = 0;
};

class SystemInfoAdapter final : public ISystemInfoAdapter {
 public:
  std::int64_t GetSystemMemorySize() const override;
};

}  // namespace Zendra::Vantorra::Game
