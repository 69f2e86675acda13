#include "platform/tasks/scheduler.h"

#include "platform/core/log.h"

namespace Zendra::Vantorra::Platform::Detail {
namespace {

/// True when the wait needs no more polling.
bool Settle(const Scheduler::Wait& wait) {
  const auto state = wait.State.lock();
  if (!state) return true;
  try {
    wait.Token.ThrowIfCancellationRequested();
    return wait.IsOver() && state->Succeed();
  } catch (...) {
    state->Fail(std::current_exception());
    return true;
  }
}

}  // namespace

void Scheduler::Post(std::function<void()> function) {
  {
    const std::lock_guard lock(_mutex);
    if (_isClosed) return;
    _posted.push_back(std::move(function));
  }
  // The main thread's own posts are drained within the step that makes them; another thread's should not wait for
  // the next frame.
  if (!Engine::IsMainThread()) Engine::Current().Wake();
}

void Scheduler::Add(Wait wait) {
  if (wait.When == Phase::Routines && Settle(wait)) return;
  const std::lock_guard lock(_mutex);
  if (!_isClosed) _waits.push_back(std::move(wait));
}

void Scheduler::Adopt(std::coroutine_handle<> frame) {
  const std::lock_guard lock(_mutex);
  _frames.insert(frame.address());
}

void Scheduler::Release(std::coroutine_handle<> frame) {
  const std::lock_guard lock(_mutex);
  _frames.erase(frame.address());
}

void Scheduler::Run(Phase phase) {
  switch (phase) {
    case Phase::Continuations: Drain(); break;
    case Phase::Routines:
    case Phase::EndOfFrame:
      Poll(phase);
      Drain();
      break;
    case Phase::DropTasks:
    case Phase::DropAssets: DropEverything(); break;
    default: break;
  }
}

// A chain of awaits runs to its end within one frame, since each link posts the next.
void Scheduler::Drain() {
  for (;;) {
    std::unique_lock lock(_mutex);
    auto batch = std::exchange(_posted, {});
    lock.unlock();
    if (batch.empty()) return;
    for (auto& function : batch) Guarded(std::exchange(function, nullptr));
  }
}

void Scheduler::Poll(Phase phase) {
  std::unique_lock lock(_mutex);
  auto waits = std::exchange(_waits, {});
  lock.unlock();
  std::erase_if(waits, [&](const Wait& wait) { return wait.When == phase && Settle(wait); });
  lock.lock();
  _waits.insert(_waits.begin(), std::make_move_iterator(waits.begin()), std::make_move_iterator(waits.end()));
}

// The workers have ended by now. Destructors call back into the scheduler, so nothing dies under the lock.
void Scheduler::DropEverything() {
  _isClosed = true;
  std::exchange(_posted, {});
  std::exchange(_waits, {});
  while (!_frames.empty()) std::coroutine_handle<>::from_address(_frames.extract(_frames.begin()).value()).destroy();
}

}  // namespace Zendra::Vantorra::Platform::Detail
