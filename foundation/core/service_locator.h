#pragma once

#include <typeinfo>

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

namespace ServiceSlots {
void Store(const std::type_info& type, void* service);
void* Stored(const std::type_info& type);
void* StoredOrResolved(const std::type_info& type);
void* Find(const std::type_info& type);
}  // namespace ServiceSlots

/// Gives code that the container does not build the single instance of a service. It works once the composition root
/// has stored the `InjectionContainer` in that type's slot. The slots end with the engine.
template <class T>
class ServiceLocator {
 public:
  /// The stored instance, or else the container's.
  static T& Service() { return *static_cast<T*>(ServiceSlots::StoredOrResolved(typeid(T))); }
  /// As `Service`, but null when there is none.
  static T* Find() { return static_cast<T*>(ServiceSlots::Find(typeid(T))); }
  /// The slot does not own the service; null empties it.
  static void SetService(T* service) { ServiceSlots::Store(typeid(T), service); }
  /// Null when the slot is empty.
  static T* Stored() { return static_cast<T*>(ServiceSlots::Stored(typeid(T))); }
};

}  // namespace Zendra::Vantorra::Game
