#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "commons/errors.h"
#include "commons/event.h"
#include "foundation/messaging/bus_message.h"

namespace Zendra::Vantorra::Game {

/// One subscriber, as the bus sees it.
class IBusMessageSubscription {
 public:
  virtual ~IBusMessageSubscription() = default;
  virtual bool ShouldAttemptDelivery(const IBusMessage& message) const = 0;
  virtual void Deliver(const IBusMessage& message) const = 0;
};

/// Stands between the bus and a subscription.
class IBusMessageProxy {
 public:
  virtual ~IBusMessageProxy() = default;
  virtual void Deliver(const IBusMessage& message, const IBusMessageSubscription& subscription) = 0;
};

class DefaultBusMessageProxy final : public IBusMessageProxy {
 public:
  static const std::shared_ptr<IBusMessageProxy>& Instance();
  void Deliver(const IBusMessage& message, const IBusMessageSubscription& subscription) override;
};

template <class T>
struct BusSubscriptionOptions {
  /// Without one, every message of the type is delivered.
  std::function<bool(const T&)> Filter = {};
  std::shared_ptr<IBusMessageProxy> Proxy = DefaultBusMessageProxy::Instance();
  /// For listeners that belong to no scene.
  bool SurvivesUnsubscribeAll = false;
};

template <class T>
class BusMessageSubscription final : public IBusMessageSubscription {
 public:
  BusMessageSubscription(std::function<void(const T&)> deliveryAction, std::function<bool(const T&)> messageFilter)
      : _deliveryAction(std::move(deliveryAction)), _messageFilter(std::move(messageFilter)) {
    if (!_deliveryAction) throw ArgumentNullException("deliveryAction");
  }

  bool ShouldAttemptDelivery(const IBusMessage& message) const override {
    const auto* typed = dynamic_cast<const T*>(&message);
    return typed && (!_messageFilter || _messageFilter(*typed));
  }

  void Deliver(const IBusMessage& message) const override {
    const auto* typed = dynamic_cast<const T*>(&message);
    if (!typed) throw ArgumentException("Message is not the correct type");
    _deliveryAction(*typed);
  }

 private:
  std::function<void(const T&)> _deliveryAction;
  std::function<bool(const T&)> _messageFilter;
};

/// The client's message bus. It delivers at once, on the publisher's thread, in the order of subscription, to the
/// subscribers of the message's type and of its bases. A subscriber's error is logged and the others go on; one that
/// subscribes during a delivery gets that same message.
class IMessengerService {
 public:
  virtual ~IMessengerService() = default;

  /// The handler stays subscribed while the result lives, or until `UnsubscribeAll`.
  template <std::derived_from<IBusMessage> T>
  Subscription Subscribe(std::function<void(const T&)> deliveryAction, BusSubscriptionOptions<T> options = {}) {
    return Add(std::make_shared<BusMessageSubscription<T>>(std::move(deliveryAction), std::move(options.Filter)),
               std::move(options.Proxy), options.SurvivesUnsubscribeAll);
  }

  /// Drops the subscribers of the whole client, not only the caller's.
  virtual void UnsubscribeAll() = 0;

  virtual void Publish(const IBusMessage& message) = 0;

  /// Publishes on a worker thread, then calls back.
  virtual void PublishAsync(std::shared_ptr<const IBusMessage> message, std::function<void()> callback = {}) = 0;

 protected:
  virtual Subscription Add(std::shared_ptr<IBusMessageSubscription> subscription,
                           std::shared_ptr<IBusMessageProxy> proxy, bool survivesUnsubscribeAll) = 0;
};

class MessengerService final : public IMessengerService {
 public:
  MessengerService();

  void UnsubscribeAll() override;
  void Publish(const IBusMessage& message) override;
  void PublishAsync(std::shared_ptr<const IBusMessage> message, std::function<void()> callback = {}) override;

 private:
  class Subscribers;

  Subscription Add(std::shared_ptr<IBusMessageSubscription> subscription, std::shared_ptr<IBusMessageProxy> proxy,
                   bool survivesUnsubscribeAll) override;

  std::shared_ptr<Subscribers> _subscribers;
};

}  // namespace Zendra::Vantorra::Game
