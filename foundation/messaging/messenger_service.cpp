/*
 * Delivers messages to a list of subscribers under one lock. `MessengerService` is a thin front
 * for `Subscribers`, which it shares with asynchronous publishes still running. Removal first
 * marks items dead, and they are erased only when no delivery is walking the list. The lock is
 * recursive, so a handler may publish, subscribe or unsubscribe on its own thread, while other
 * threads wait until the delivery ends.
 */
#include "foundation/messaging/messenger_service.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <vector>

#include "commons/guards.h"
#include "foundation/core/log.h"
#include "platform/tasks/workers.h"

namespace Zendra::Vantorra::Game {
namespace {

// The callback may be empty. It runs only after the work has finished without throwing.
Task<> RunThenCallBack(std::function<void()> work, std::function<void()> callback) {
  co_await RunOnWorker(std::move(work));
  if (callback) callback();
}

}  // namespace

const std::shared_ptr<IBusMessageProxy>& DefaultBusMessageProxy::Instance() {
  static const std::shared_ptr<IBusMessageProxy> instance = std::make_shared<DefaultBusMessageProxy>();
  return instance;
}

void DefaultBusMessageProxy::Deliver(const IBusMessage& message, const IBusMessageSubscription& subscription) {
  subscription.Deliver(message);
}

class MessengerService::Subscribers {
 public:
  struct Item {
    std::shared_ptr<IBusMessageSubscription> Subscription;
    std::shared_ptr<IBusMessageProxy> Proxy;
    bool SurvivesUnsubscribeAll = false;
    bool IsLive = true;
  };

  void Add(std::shared_ptr<Item> item) {
    const std::scoped_lock lock(_lock);
    _items.push_back(std::move(item));
  }

  void RemoveIf(const std::function<bool(const Item&)>& matches) {
    const std::scoped_lock lock(_lock);
    // An item that is already dead stays dead, and its predicate is not asked again.
    for (const auto& item : _items) item->IsLive = item->IsLive && !matches(*item);
    Sweep();
  }

  void Publish(const IBusMessage& message) {
    const std::scoped_lock lock(_lock);
    // Counts nested deliveries. If a handler publishes, this goes from 1 to 2; the inner call's
    // `Sweep` sees 1 and leaves the list alone, and the outer one sees 0 and erases.
    ++_deliveries;
    // Walks by index and reads the size anew, because a handler may subscribe and make the vector
    // reallocate. With two items, a third added by the first handler is reached at index 2.
    for (std::size_t i = 0; i < _items.size(); ++i) {
      const Item& item = *_items[i];
      try {
        // Checked just before delivery, so a subscriber dropped by an earlier handler no longer
        // gets this message.
        if (item.IsLive && item.Subscription->ShouldAttemptDelivery(message)) {
          item.Proxy->Deliver(message, *item.Subscription);
        }
      } catch (...) {
        Log::Instance().Error(MessageOf(std::current_exception()));
      }
    }
    --_deliveries;
    Sweep();
  }

 private:
  // Items keep their places while a delivery walks the list.
  void Sweep() {
    if (_deliveries > 0 || std::ranges::all_of(_items, &Item::IsLive)) return;
    // A dying handler may own further subscriptions, so it dies after the list is whole.
    const auto before = _items;
    std::erase_if(_items, [](const auto& item) { return !item->IsLive; });
  }

  std::recursive_mutex _lock;
  std::vector<std::shared_ptr<Item>> _items;
  int _deliveries = 0;
};

MessengerService::MessengerService() : _subscribers(std::make_shared<Subscribers>()) {}

Subscription MessengerService::Add(std::shared_ptr<IBusMessageSubscription> subscription,
                                   std::shared_ptr<IBusMessageProxy> proxy, bool survivesUnsubscribeAll) {
  const auto item = std::make_shared<Subscribers::Item>(
      std::move(subscription), VerifyNotNull(std::move(proxy), "proxy"), survivesUnsubscribeAll);
  _subscribers->Add(item);
  // Weak pointers let the subscription outlive the bus and make a second removal do nothing. Items
  // are matched by address, so of two equal subscriptions only this one goes.
  return Subscription([weakList = std::weak_ptr(_subscribers), weakItem = std::weak_ptr(item)] {
    const auto list = weakList.lock();
    const auto removed = weakItem.lock();
    if (list && removed) list->RemoveIf([&](const auto& other) { return &other == removed.get(); });
  });
}

void MessengerService::UnsubscribeAll() {
  _subscribers->RemoveIf([](const auto& item) { return !item.SurvivesUnsubscribeAll; });
}

void MessengerService::Publish(const IBusMessage& message) { _subscribers->Publish(message); }

void MessengerService::PublishAsync(std::shared_ptr<const IBusMessage> message, std::function<void()> callback) {
  VerifyNotNull(message, "message");
  // The captured pointers keep the list and the message alive for the worker, even if the service
  // is destroyed meanwhile.
  RunThenCallBack([subscribers = _subscribers, message] { subscribers->Publish(*message); }, std::move(callback));
}

}  // namespace Zendra::Vantorra::Game
