/*
 * Keeps idle scene objects for reuse, so that a new one is made only when none is idle. Idle items
 * hang below a container object, while each pool lists its own in a `SceneObjectPoolState`.
 * `GetItem` pulls from that list or asks the component factory, then moves the item to the
 * caller's parent; `ReturnItem` goes the other way. The poolable variant adds hooks to both, and
 * the pool factory builds either kind around an original.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "commons/guards.h"
#include "foundation/core/adapters.h"
#include "foundation/pools/component_factory.h"
#include "foundation/pools/poolable.h"

namespace Zendra::Vantorra::Game {

/// The inactive parent of the idle items of all stand-alone pools.
class SceneObjectPoolContainer final : public Component {
 public:
  void Attach(Component& component) { component.Owner().SetParent(&Owner()); }

 private:
  // Items below an inactive parent are inactive too, so `Attach` need not switch each one off.
  void OnWake() override { Owner().SetActive(false); }
};

/// The idle items of a stand-alone pool.
template <class T>
class SceneObjectPoolState {
 public:
  // May include items that were destroyed while idle, until the next `Pull` drops them.
  int Count() const { return static_cast<int>(_items.size()); }
  bool Contains(const Ref<T>& item) const { return std::ranges::find(_items, item) != _items.end(); }
  void Clear() { _items.clear(); }

  void AddUnique(Ref<T> item) {
    // An item returned twice is listed once; otherwise two callers could be given the same object.
    if (!Contains(item)) _items.push_back(std::move(item));
  }

  /// Takes the last item that still exists; none when there is none.
  Ref<T> Pull() {
    // A destroyed item compares equal to null, so these go first: with A and B listed and B
    // destroyed, `back` is then A.
    std::erase(_items, nullptr);
    if (_items.empty()) return nullptr;
    const auto item = _items.back();
    _items.pop_back();
    return item;
  }

 private:
  std::vector<Ref<T>> _items;
};

/// A pool that belongs to whoever asked a factory for it.
template <class T>
class SceneObjectPool {
 public:
  SceneObjectPool(std::unique_ptr<IComponentFactoryBase<T>> factory, SceneObjectPoolContainer& container,
                  SceneObjectDestroyer& destroyer)
      : _factory(std::move(factory)), _container(&container), _destroyer(destroyer) {}
  virtual ~SceneObjectPool() = default;

  virtual void Fill(int amount) {
    // Adds to what is idle already: `Fill(3)` with two idle items leaves five. Zero or less does
    // nothing.
    for (int i = 0; i < amount; ++i) _state.AddUnique(_factory->Create(&_container->Owner()));
  }

  virtual void ReturnItem(Ref<T> instance) {
    _container->Attach(*VerifyNotNull(instance, "instance"));
    _state.AddUnique(instance);
  }

  virtual Ref<T> GetItem(Ref<SceneObject> parent) {
    auto item = _state.Pull();
    // A new item starts below the container like an idle one, so both reach the caller by the same
    // move to `parent`.
    if (!item) item = _factory->Create(&_container->Owner());
    item->Owner().SetParent(parent);
    return item;
  }

  /// Destroys the idle items.
  virtual void Clear() {
    while (const auto item = _state.Pull()) _destroyer.Destroy(*item);
  }

 private:
  std::unique_ptr<IComponentFactoryBase<T>> _factory;
  Ref<SceneObjectPoolContainer> _container;
  // Held by reference, so the destroyer must outlive the pool.
  SceneObjectDestroyer& _destroyer;
  SceneObjectPoolState<T> _state;
};

/// Also calls the hooks of `IPoolable`: the return hook on every return, even of an idle item.
template <class T>
class PoolableSceneObjectPool final : public SceneObjectPool<T> {
 public:
  using SceneObjectPool<T>::SceneObjectPool;

  void ReturnItem(Ref<T> instance) override {
    SceneObjectPool<T>::ReturnItem(instance);
    // The item is already listed and below the container when its hook runs.
    static_cast<IPoolable&>(*instance).OnReturnedToPool();
  }

  Ref<T> GetItem(Ref<SceneObject> parent) override {
    const auto item = SceneObjectPool<T>::GetItem(parent);
    static_cast<IPoolable&>(*item).OnPulledFromPool();
    return item;
  }
};

/// Makes pools whose items are injected.
template <class TPool, class T>
class SceneObjectPoolFactoryBase {
 public:
  SceneObjectPoolFactoryBase(IInjectionContainerAdapter& injector, SceneObjectPoolContainer& container,
                             SceneObjectDestroyer& destroyer)
      : _injector(injector), _container(container), _destroyer(destroyer) {}

  std::unique_ptr<TPool> Create(Ref<T> original) const {
    return std::make_unique<TPool>(std::make_unique<InjectionComponentFactory<T>>(std::move(original), _injector),
                                   _container, _destroyer);
  }

 private:
  IInjectionContainerAdapter& _injector;
  SceneObjectPoolContainer& _container;
  SceneObjectDestroyer& _destroyer;
};

template <class T>
using SceneObjectPoolFactory = SceneObjectPoolFactoryBase<SceneObjectPool<T>, T>;
template <class T>
using PoolableSceneObjectPoolFactory = SceneObjectPoolFactoryBase<PoolableSceneObjectPool<T>, T>;

}  // namespace Zendra::Vantorra::Game
