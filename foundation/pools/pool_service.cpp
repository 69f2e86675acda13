/*
 * Keeps idle copies of templates for reuse, in one pool per component type and identifier. Idle
 * copies wait under an inactive container that is kept across scenes; taking one moves it to the
 * caller's parent, and returning it moves it back. A pool must be owned by a shared pointer before
 * `Initialize`, since its copies get a weak pointer to it.
 */
#include "foundation/pools/pool_service.h"

#include "commons/collections/lists.h"
#include "commons/guards.h"

namespace Zendra::Vantorra::Game {

ServicePool::ServicePool(Ref<Component> original, Ref<SceneObject> parent)
    : _template(VerifyNotNull(std::move(original), "template")), _parent(std::move(parent)) {}

void ServicePool::Initialize(int initialCount, Initializer objectInitializationHandler) {
  // Stored before the loop, so that the first copies pass through the handler too.
  _initializeObject = std::move(objectInitializationHandler);
  for (int i = 0; i < initialCount; ++i) AddInstance();
}

Ref<Component> ServicePool::GetObject(Ref<SceneObject> parent) {
  // Idle copies destroyed from outside compare equal to null; dropping them ensures that `back`
  // gives a live one.
  std::erase(_idle, nullptr);
  if (_idle.empty()) AddInstance();
  const auto instance = _idle.back();
  _idle.pop_back();
  // The hook runs before the move to the new parent, whereas on return the move comes first.
  if (auto* poolable = dynamic_cast<IPoolable*>(instance.Get())) poolable->OnPulledFromPool();
  if (parent) instance->Owner().SetParent(parent);
  return instance;
}

void ServicePool::ReturnObject(Ref<Component> instance) {
  // A second entry for the same instance would hand it to two callers.
  if (!instance || Contains(_idle, instance)) return;
  instance->Owner().SetParent(_parent);
  if (auto* poolable = dynamic_cast<IPoolable*>(instance.Get())) poolable->OnReturnedToPool();
  _idle.push_back(instance);
}

void ServicePool::Clear() {
  // The list is emptied before anything is destroyed, so the loop walks a list that no callback
  // can change.
  for (const auto& instance : std::exchange(_idle, {})) {
    if (instance) instance->Owner().Destroy();
  }
}

void ServicePool::AddInstance() {
  // Made outside the inactive parent, so that it has woken when the handler sees it.
  const auto instance = Instantiate(_template);
  if (auto* poolable = dynamic_cast<IPoolable*>(instance.Get())) poolable->SetPool(weak_from_this());
  if (_initializeObject) _initializeObject(*instance);
  // A new copy therefore hears `OnReturnedToPool` once before its first `OnPulledFromPool`.
  ReturnObject(instance);
}

SceneObjectPoolService::SceneObjectPoolService() : _container(SceneObject::Create("SceneObjectPools")) {
  _container->SetActive(false);
  _container->KeepAcrossScenes();
}

void SceneObjectPoolService::Add(const Key& key, Ref<Component> original, int initialAmount,
                                 ServicePool::Initializer handler) {
  if (_pools.contains(key)) return;
  const auto pool = std::make_shared<ServicePool>(original, _container);
  pool->Initialize(initialAmount, std::move(handler));
  _pools.emplace(key, pool);
}

void SceneObjectPoolService::Remove(const Key& key) {
  // Taken out of the map first, so a lookup during `Clear` no longer finds the pool.
  if (const auto entry = _pools.extract(key)) entry.mapped()->Clear();
}

std::shared_ptr<ServicePool> SceneObjectPoolService::Find(const Key& key) const {
  const auto entry = _pools.find(key);
  return entry == _pools.end() ? nullptr : entry->second;
}

}  // namespace Zendra::Vantorra::Game
