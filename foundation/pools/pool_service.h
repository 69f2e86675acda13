#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "foundation/pools/poolable.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {

/// Tells pools of one type apart: a text, an enumeration value, or nothing for the default pool.
class PoolId {
 public:
  PoolId() = default;
  PoolId(std::string name) : _kind(typeid(std::string)), _name(std::move(name)) {}
  PoolId(const char* name) : PoolId(std::string(name)) {}
  template <class E>
    requires std::is_enum_v<E>
  PoolId(E value) : _kind(typeid(E)), _number(static_cast<std::int64_t>(value)) {}

  auto operator<=>(const PoolId&) const = default;

 private:
  std::type_index _kind = typeid(void);
  std::string _name;
  std::int64_t _number = 0;
};

/// The idle copies of one template in the pool service. They are inactive because their parent is.
class ServicePool : public std::enable_shared_from_this<ServicePool> {
 public:
  using Initializer = std::function<void(Component&)>;

  ServicePool(Ref<Component> original, Ref<SceneObject> parent);

  /// The handler is called once for each copy that the pool makes, now or later.
  void Initialize(int initialCount, Initializer objectInitializationHandler);
  /// The copy that was returned last, or a new one. Without a parent it stays where it is.
  Ref<Component> GetObject(Ref<SceneObject> parent);
  /// Ignores an instance that is idle already.
  void ReturnObject(Ref<Component> instance);
  template <class Range>
  void ReturnObjects(const Range& instances) {
    for (const auto& instance : instances) ReturnObject(instance);
  }
  /// Destroys the idle copies.
  void Clear();

 private:
  void AddInstance();

  Ref<Component> _template;
  Ref<SceneObject> _parent;
  std::vector<Ref<Component>> _idle;
  Initializer _initializeObject;
};

/// Pools of views by component type and identifier. They outlast the scenes that register them.
class ISceneObjectPoolService {
 public:
  virtual ~ISceneObjectPoolService() = default;

  /// Does nothing when there is such a pool already.
  template <class T>
  void AddPool(Ref<T> original, const PoolId& identifier = {}, int initialAmount = 0,
               std::type_identity_t<std::function<void(T&)>> objectInitializationHandler = {}) {
    Add({typeid(T), identifier}, original, initialAmount,
        [handler = std::move(objectInitializationHandler)](Component& instance) {
          if (handler) handler(static_cast<T&>(instance));
        });
  }

  /// Instances that were handed out stay where they are.
  template <class T>
  void RemovePool(const PoolId& identifier = {}) {
    Remove({typeid(T), identifier});
  }

  /// None when there is no such pool.
  template <class T>
  Ref<T> GetObject(const PoolId& identifier, Ref<SceneObject> parent) {
    const auto pool = Find({typeid(T), identifier});
    return pool ? static_cast<T*>(pool->GetObject(parent).Get()) : nullptr;
  }

  /// Does nothing when there is no such pool.
  template <class T>
  void ReturnObject(Ref<T> instance, const PoolId& identifier = {}) {
    if (const auto pool = Find({typeid(T), identifier})) pool->ReturnObject(instance);
  }

 protected:
  using Key = std::pair<std::type_index, PoolId>;

  virtual void Add(const Key& key, Ref<Component> original, int initialAmount, ServicePool::Initializer handler) = 0;
  virtual void Remove(const Key& key) = 0;
  virtual std::shared_ptr<ServicePool> Find(const Key& key) const = 0;
};

class SceneObjectPoolService final : public ISceneObjectPoolService {
 public:
  SceneObjectPoolService();

 private:
  void Add(const Key& key, Ref<Component> original, int initialAmount, ServicePool::Initializer handler) override;
  void Remove(const Key& key) override;
  std::shared_ptr<ServicePool> Find(const Key& key) const override;

  Ref<SceneObject> _container;
  std::map<Key, std::shared_ptr<ServicePool>> _pools;
};

}  // namespace Zendra::Vantorra::Game
