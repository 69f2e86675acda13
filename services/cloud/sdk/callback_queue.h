#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "foundation/namespaces.h"
#include "platform/core/log.h"

namespace Zendra::Vantorra::Game {

/// Callbacks that wait for the cloud services' next update. Any thread may add one.
class CallbackQueue {
 public:
  void Add(std::function<void()> callback) {
    const std::lock_guard lock(_mutex);
    _callbacks.push_back(std::move(callback));
  }

  void Deliver() {
    std::unique_lock lock(_mutex);
    const auto due = std::exchange(_callbacks, {});
    lock.unlock();
    for (const auto& callback : due) Guarded(callback);
  }

 private:
  std::mutex _mutex;
  std::vector<std::function<void()>> _callbacks;
};

}  // namespace Zendra::Vantorra::Game
