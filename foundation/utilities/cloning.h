#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "commons/errors.h"
#include "foundation/core/adapters.h"

namespace Zendra::Vantorra::Game {

/// New copies of the component's object.
template <class T>
std::vector<Ref<T>> InstantiateMultiple(Ref<T> component, int amount, Ref<SceneObject> parent,
                                        bool worldPositionStays = false) {
  if (amount < 0) throw ArgumentOutOfRangeException("amount");
  std::vector<Ref<T>> copies;
  for (int i = 0; i < amount; ++i) {
    copies.push_back(ObjectInstantiateWrapper().Instantiate(component, parent, worldPositionStays));
  }
  return copies;
}

/// The component, followed by that many new siblings like it.
template <class T>
std::vector<Ref<T>> Multiply(Ref<T> component, int amount) {
  auto all = InstantiateMultiple(component, amount, component->Owner().Parent());
  all.insert(all.begin(), component);
  return all;
}

template <class T>
class ObjectClonerBase {
 public:
  virtual ~ObjectClonerBase() = default;

  virtual T Clone(const T& origin) const = 0;
  /// Gets rid of what `Clone` made.
  virtual void Discard(const T& /*clone*/) const {}

  /// `amount` items in all, the first of which may be the origin itself.
  std::vector<T> CloneMultiple(const T& origin, std::size_t amount, bool shouldIncludeOrigin) const {
    std::vector<T> items;
    if (amount > 0 && shouldIncludeOrigin) items.push_back(origin);
    while (items.size() < amount) items.push_back(Clone(origin));
    return items;
  }
};

template <class T>
class ComponentCloner final : public ObjectClonerBase<Ref<T>> {
 public:
  explicit ComponentCloner(bool shouldInheritOriginsParenting)
      : _shouldInheritOriginsParenting(shouldInheritOriginsParenting) {}

  Ref<T> Clone(const Ref<T>& origin) const override {
    return Instantiate(origin, _shouldInheritOriginsParenting ? origin->Owner().Parent() : nullptr);
  }

  void Discard(const Ref<T>& clone) const override {
    if (clone) clone->Owner().DestroyNow();
  }

 private:
  bool _shouldInheritOriginsParenting;
};

/// One item for each model: the authored origin for the first, and clones of it for the others.
template <class T>
class SelfMultiplyingList {
 public:
  SelfMultiplyingList() = default;
  explicit SelfMultiplyingList(T origin) : _origin(std::move(origin)) {}

  /// Calls `initialize(item, model)` for each pair. The clones of an earlier call are dropped.
  template <class Models, class Action>
  void Initialize(const ObjectClonerBase<T>& cloner, const Models& models, Action initialize) {
    for (std::size_t i = 1; i < _items.size(); ++i) cloner.Discard(_items[i]);
    _items = cloner.CloneMultiple(_origin, models.size(), true);
    for (std::size_t i = 0; i < _items.size(); ++i) std::invoke(initialize, _items[i], models[i]);
  }

  const std::vector<T>& Items() const { return _items; }

 protected:
  T _origin{};

 private:
  std::vector<T> _items;

  BOOST_DESCRIBE_CLASS(SelfMultiplyingList, (), (), (_origin), ())
};

/// As a field, it is authored as {"Origin": "Row"}.
template <class T>
class ComponentMultiplyingList final : public SelfMultiplyingList<Ref<T>> {
  using Base = SelfMultiplyingList<Ref<T>>;

 public:
  using Base::Base;

  /// Without models the origin is hidden.
  template <class Models, class Action>
  void Initialize(const Models& models, Action initialize) {
    this->_origin->Owner().SetActive(!models.empty());
    Base::Initialize(ComponentCloner<T>(true), models, std::move(initialize));
  }

 private:
  BOOST_DESCRIBE_CLASS(ComponentMultiplyingList, (Base), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
