#pragma once

#include <functional>
#include <utility>

#include "foundation/core/service_locator.h"
#include "foundation/messaging/messenger_service.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game {

/// Hears one type of message for as long as it lives: through the given handler, or else `OnMessageReceived`.
template <class T>
class TemporaryMessageListener {
 public:
  explicit TemporaryMessageListener(std::function<void(const T&)> handler = {}) {
    if (!handler) handler = [this](const T& message) { OnMessageReceived(message); };
    _subscription = ServiceLocator<IMessengerService>::Service().Subscribe<T>(std::move(handler));
  }
  TemporaryMessageListener(const TemporaryMessageListener&) = delete;
  virtual ~TemporaryMessageListener() = default;

  void Dispose() { _subscription.Dispose(); }

 protected:
  virtual void OnMessageReceived(const T&) {}

 private:
  Subscription _subscription;
};

/// Awaits the next message of a type. A second one before the listener ends is an error, which the bus logs.
template <class T>
class AsyncTemporaryMessageListener final : public TemporaryMessageListener<T> {
 public:
  /// Cancelled when the listener is destroyed first.
  Task<T> GetTask() const { return _source.GetTask(); }

 private:
  void OnMessageReceived(const T& message) override { _source.SetResult(message); }

  CompletionSource<T> _source;
};

}  // namespace Zendra::Vantorra::Game
