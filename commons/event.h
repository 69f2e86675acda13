#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

/// Keeps a handler subscribed for as long as it lives. It may outlive its source.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
  Subscription(Subscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Dispose();
      _unsubscribe = std::exchange(other._unsubscribe, nullptr);
    }
    return *this;
  }
  ~Subscription() { Dispose(); }

  void Dispose() {
    if (const auto unsubscribe = std::exchange(_unsubscribe, nullptr)) unsubscribe();
  }
  explicit operator bool() const { return static_cast<bool>(_unsubscribe); }

 private:
  std::function<void()> _unsubscribe;
};

/// Several subscriptions that end together.
class Subscriptions {
 public:
  void operator+=(Subscription subscription) { _items.push_back(std::move(subscription)); }
  void Clear() { std::exchange(_items, {}).clear(); }

 private:
  std::vector<Subscription> _items;
};

/// An ordered list of handlers, for use by one thread at a time. While it fires, handlers may come (they
/// hear the next firing) and go (they hear nothing more), and the event itself may be destroyed.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  Subscription Subscribe(Handler handler) {
    if (!_slots) _slots = std::make_shared<Slots>();
    const auto& slot = _slots->Items.emplace_back(std::make_shared<Slot>(std::move(handler)));
    return Subscription([slots = std::weak_ptr(_slots), weak = std::weak_ptr(slot)] {
      const auto list = slots.lock();
      const auto removed = weak.lock();
      if (!list || !removed) return;
      removed->IsLive = false;
      list->Sweep();
    });
  }

  void operator()(Args... args) const {
    if (!_slots || _slots->Items.empty()) return;
    const Firing firing(_slots);
    for (std::size_t i = 0, count = firing.List->Items.size(); i < count; ++i) {
      if (const Slot& slot = *firing.List->Items[i]; slot.IsLive) slot.Call(args...);
    }
  }

  bool HasHandlers() const {
    if (!_slots) return false;
    for (const auto& slot : _slots->Items) {
      if (slot->IsLive) return true;
    }
    return false;
  }

  void Clear() {
    if (const auto list = _slots) {
      for (const auto& slot : list->Items) slot->IsLive = false;
      list->Sweep();
    }
  }

 private:
  struct Slot {
    Handler Call;
    bool IsLive = true;
  };

  struct Slots {
    std::vector<std::shared_ptr<Slot>> Items;
    int Firings = 0;
    bool NeedsSweep = false;

    void Sweep() {
      NeedsSweep = Firings > 0;
      if (NeedsSweep) return;
      // A dying handler may own further subscriptions to this list, so it dies after the list is whole.
      const auto before = Items;
      std::erase_if(Items, [](const auto& slot) { return !slot->IsLive; });
    }
  };

  struct Firing {
    explicit Firing(std::shared_ptr<Slots> list) : List(std::move(list)) { ++List->Firings; }
    Firing(const Firing&) = delete;
    ~Firing() {
      if (--List->Firings == 0 && List->NeedsSweep) List->Sweep();
    }
    std::shared_ptr<Slots> List;
  };

  std::shared_ptr<Slots> _slots;
};

}  // namespace Zendra::Commons::System
