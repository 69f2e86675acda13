/*
 * Lets one action at a time run on a worker and queues callbacks until it has landed. One mutex
 * guards the queue, and the flight's own lock is held while the action runs, which is what Abandon
 * waits for.
 */
#include "combat_scene/model/action_gate.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/tasks/waits.h"
#include "platform/tasks/workers.h"

namespace Zendra::Vantorra::Game::Core::Combats {

Task<> ActionGate::RunAsync(std::function<void()> action) {
  if (_flight) throw InvalidOperationException("Another action is still being executed.");
  const auto flight = _flight = std::make_shared<Flight>();
  const Task<> execution = RunOnWorker([flight, action = std::move(action)] {
    // Whoever takes this lock first decides: if Abandon does, the action never starts; if the
    // worker does, Abandon waits until it returns.
    const std::scoped_lock lock(flight->InEngine);
    if (!flight->IsAbandoned) action();
  });
  // Never within this frame, however quick the worker is: the battle's pace must not depend on that.
  co_await NextFrame();
  co_await WhenAny({execution});
  if (flight->IsAbandoned) throw OperationCanceledException();
  for (const auto& function : Land()) Guarded(function);
  // Comes last, so that a failed action still lets the held-back functions run first.
  execution.Result();
}

void ActionGate::WhenIdle(std::function<void()> function) {
  // The lock ends with this statement, so the function below runs without it and may call WhenIdle
  // itself.
  if (const std::scoped_lock lock(_mutex); _flight) return _heldBack.push_back(std::move(function));
  function();
}

void ActionGate::Abandon() {
  const auto flight = _flight;
  if (!flight) return;
  const std::scoped_lock lock(flight->InEngine);
  flight->IsAbandoned = true;
  Land();
}

std::vector<std::function<void()>> ActionGate::Land() {
  const std::scoped_lock lock(_mutex);
  _flight = nullptr;
  return std::exchange(_heldBack, {});
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
