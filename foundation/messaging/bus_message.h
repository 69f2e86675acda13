#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "commons/errors.h"

namespace Zendra::Vantorra::Game {

/// What the message bus carries. A message's run-time type selects its subscribers.
class IBusMessage {
 public:
  virtual ~IBusMessage() = default;
  virtual std::shared_ptr<void> Sender() const = 0;
};

/// A message without a sender, as most are.
class SimpleBusMessageBase : public IBusMessage {
 public:
  std::shared_ptr<void> Sender() const final { return nullptr; }
};

/// A message that names its sender without keeping it alive.
class BusMessageBase : public IBusMessage {
 public:
  explicit BusMessageBase(const std::shared_ptr<void>& sender) : _sender(sender) {
    if (!sender) throw ArgumentNullException("sender");
  }

  std::shared_ptr<void> Sender() const final { return _sender.lock(); }

 private:
  std::weak_ptr<void> _sender;
};

template <class T>
struct ValueMessage : BusMessageBase {
  ValueMessage(const std::shared_ptr<void>& sender, T content) : BusMessageBase(sender), Content(std::move(content)) {}

  T Content;
};

template <class T>
struct CancellableValueMessage : BusMessageBase {
  CancellableValueMessage(const std::shared_ptr<void>& sender, T content, std::function<void()> cancelAction)
      : BusMessageBase(sender), Content(std::move(content)), Cancel(std::move(cancelAction)) {
    if (!Cancel) throw ArgumentNullException("cancelAction");
  }

  T Content;
  std::function<void()> Cancel;
};

}  // namespace Zendra::Vantorra::Game
