/*
 * Keeps the type-erased table behind `ServiceLocator<T>`: one pointer for each service type,
 * shared by the whole engine. Lookups try the slot first and then the container, which is itself
 * found in a slot and so must be stored before anything can be resolved.
 */
#include "foundation/core/service_locator.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "commons/errors.h"
#include "platform/container/container.h"
#include "platform/core/engine.h"

namespace Zendra::Vantorra::Game {
namespace {

// `Mutex` guards the map only, not the services that it points to.
struct Slots final : System {
  std::mutex Mutex;
  std::unordered_map<std::type_index, void*> Services;
};

}  // namespace

void ServiceSlots::Store(const std::type_info& type, void* service) {
  // Emptying a slot looks for the table without creating it, so clearing when there is none does
  // nothing.
  auto* slots = service ? &SystemOf<Slots>() : FindSystem<Slots>();
  if (!slots) return;
  const std::scoped_lock lock(slots->Mutex);
  // Clearing leaves an entry with a null pointer, which `Stored` reports just like a missing one.
  slots->Services[type] = service;
}

void* ServiceSlots::Stored(const std::type_info& type) {
  auto* slots = FindSystem<Slots>();
  if (!slots) return nullptr;
  const std::scoped_lock lock(slots->Mutex);
  const auto slot = slots->Services.find(type);
  return slot == slots->Services.end() ? nullptr : slot->second;
}

void* ServiceSlots::StoredOrResolved(const std::type_info& type) {
  // `Stored` has released the lock by the time the container is asked, so a service that uses the
  // locator while being built does not deadlock.
  if (void* service = Stored(type)) return service;
  auto* container = ServiceLocator<InjectionContainer>::Stored();
  if (!container) throw Exception("An instance of the dependency-injection container is required.");
  return container->Get(type, true).get();
}

void* ServiceSlots::Find(const std::type_info& type) {
  // A missing container is ruled out here because `StoredOrResolved` reports it with a plain
  // `Exception`, which the handler below does not catch.
  if (!Stored(type) && !ServiceLocator<InjectionContainer>::Stored()) return nullptr;
  try {
    return StoredOrResolved(type);
  } catch (const ResolutionException&) {
    // Only a failed resolution turns into null; other exceptions reach the caller.
    return nullptr;
  }
}

}  // namespace Zendra::Vantorra::Game
