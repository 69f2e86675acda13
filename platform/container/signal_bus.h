#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "commons/event.h"

namespace Zendra::Vantorra::Platform {

/// Delivers signals by their type, at once. A type must be declared before it is used. One thread at a time.
class SignalBus {
 public:
  template <class Signal>
  void Declare() {
    _channels.try_emplace(typeid(Signal));
  }

  template <class Signal>
  Subscription Subscribe(std::function<void(const Signal&)> handler) {
    return Channel(typeid(Signal)).Subscribe([handler = std::move(handler)](const void* signal) {
      handler(*static_cast<const Signal*>(signal));
    });
  }

  template <class Signal>
  void Fire(const Signal& signal = {}) {
    Channel(typeid(Signal))(&signal);
  }

 private:
  Event<const void*>& Channel(const std::type_info& type);

  std::unordered_map<std::type_index, Event<const void*>> _channels;
};

}  // namespace Zendra::Vantorra::Platform
