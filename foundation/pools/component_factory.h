/*
 * Hides behind one `Create` call whether a component's copies are plain or injected. The shared
 * base holds the template, and each factory passes it on to an instantiator or a container. Those
 * are kept by reference, so they must outlive the factory.
 */
#pragma once

#include <utility>

#include "foundation/core/adapters.h"

namespace Zendra::Vantorra::Game {

template <class T>
class IComponentFactoryBase {
 public:
  virtual ~IComponentFactoryBase() = default;
  virtual Ref<T> Create(Ref<SceneObject> parent) = 0;
};

template <class T>
class ComponentFactoryBase : public IComponentFactoryBase<T> {
 protected:
  explicit ComponentFactoryBase(Ref<T> original) : Template(std::move(original)) {}

  Ref<T> Template;
};

/// Makes plain copies of a template.
template <class T>
class ComponentFactory final : public ComponentFactoryBase<T> {
 public:
  ComponentFactory(Ref<T> original, ObjectInstantiateWrapper& instantiator)
      : ComponentFactoryBase<T>(std::move(original)), _instantiator(instantiator) {}

  // `this->` is needed because `Template` belongs to a base that depends on `T`. The `false`
  // stands where the view loaders pass `worldPositionStays`.
  Ref<T> Create(Ref<SceneObject> parent) override { return _instantiator.Instantiate(this->Template, parent, false); }

 private:
  ObjectInstantiateWrapper& _instantiator;
};

/// Makes injected copies of a template.
template <class T>
class InjectionComponentFactory final : public ComponentFactoryBase<T> {
 public:
  InjectionComponentFactory(Ref<T> original, IInjectionContainerAdapter& container)
      : ComponentFactoryBase<T>(std::move(original)), _container(container) {}

  Ref<T> Create(Ref<SceneObject> parent) override {
    return _container.InstantiateTemplateForComponent(this->Template, parent);
  }

 private:
  IInjectionContainerAdapter& _container;
};

}  // namespace Zendra::Vantorra::Game
