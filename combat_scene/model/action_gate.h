#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "combat_scene/model/namespaces.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// Keeps the main thread away from the battle's state while a worker executes an action in the engine.
class ActionGate {
 public:
  /// Runs the action on a worker, and then on the main thread whatever was held back meanwhile.
  Task<> RunAsync(std::function<void()> action);
  /// Calls it at once, or after the action in flight. That action's own event handlers may call this too.
  void WhenIdle(std::function<void()> function);
  /// Blocks until the action in flight, if any, has left the engine. Its task is cancelled, and what was held back is
  /// dropped.
  void Abandon();

 private:
  struct Flight {
    std::mutex InEngine;
    bool IsAbandoned = false;
  };

  std::vector<std::function<void()>> Land();

  std::mutex _mutex;
  std::shared_ptr<Flight> _flight;
  std::vector<std::function<void()>> _heldBack;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
