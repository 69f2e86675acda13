/*
 * Holds a task's outcome, which is set once, and posts whatever waits for it to the main thread. A
 * coroutine's frame belongs to the scheduler from its first suspension until its promise dies.
 */
#include "platform/tasks/task.h"

#include "platform/core/log.h"
#include "platform/tasks/scheduler.h"
#include "platform/tasks/workers.h"

namespace Zendra::Vantorra::Platform {
namespace Detail {
namespace {

template <class Kind>
bool Is(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Kind&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

// An error that nobody asked for would vanish with the state, so it is reported here.
TaskStateBase::~TaskStateBase() {
  if (_outcome == Outcome::Error && !_isObserved) ReportUnhandled(_error);
}

bool TaskStateBase::Succeed(const std::function<void()>& store) { return Finish(Outcome::Value, store); }

bool TaskStateBase::Fail(std::exception_ptr error) {
  const auto outcome = Is<OperationCanceledException>(error) ? Outcome::Canceled : Outcome::Error;
  return Finish(outcome, [&] { _error = std::move(error); });
}

bool TaskStateBase::Finish(Outcome outcome, const std::function<void()>& store) {
  std::unique_lock lock(_mutex);
  // The first outcome wins and later attempts return false, which WhenAny relies on.
  if (_outcome != Outcome::Pending) return false;
  if (store) store();
  _outcome = outcome;
  auto continuations = std::exchange(_continuations, {});
  lock.unlock();
  // Posted after unlocking, so a continuation never runs inside the call that completes the task.
  for (auto& continuation : continuations) PostToMainThread(std::move(continuation));
  return true;
}

void TaskStateBase::WhenDone(std::function<void()> continuation) {
  std::unique_lock lock(_mutex);
  // Checked under the lock that Finish takes, so a continuation is either queued in time or posted
  // below, never lost.
  if (_outcome == Outcome::Pending) return _continuations.push_back(std::move(continuation));
  lock.unlock();
  PostToMainThread(std::move(continuation));
}

std::exception_ptr TaskStateBase::Error() {
  if (_outcome == Outcome::Pending) return nullptr;
  _isObserved = true;
  return _error;
}

void TaskStateBase::ThrowUnlessValue() {
  if (_outcome == Outcome::Pending) throw InvalidOperationException("The task is not completed.");
  if (const auto error = Error()) std::rethrow_exception(error);
}

std::exception_ptr CoroutineOwner::CurrentError() const {
  const auto error = std::current_exception();
  // When a coroutine trips over its own destroyed owner, that counts as cancellation, not as an
  // error.
  const bool hasOutlivedOwner = _keptAlive && _object && _object->IsDestroyed() && Is<DestroyedObjectException>(error);
  return hasOutlivedOwner ? std::make_exception_ptr(OperationCanceledException()) : error;
}

TaskPromiseBase::TaskPromiseBase(std::shared_ptr<TaskStateBase> state, CoroutineOwner owner)
    : _state(std::move(state)), _owner(std::move(owner)) {}

TaskPromiseBase::~TaskPromiseBase() {
  // Clearing the frame turns resumers still in the queue into no-ops. It is null if the coroutine
  // never suspended, and then there is nothing to release.
  const auto frame = std::exchange(_state->Frame, nullptr);
  if (auto* scheduler = frame ? FindSystem<Scheduler>() : nullptr) scheduler->Release(frame);
}

void TaskPromiseBase::unhandled_exception() { _state->Fail(_owner.CurrentError()); }

std::function<void()> TaskPromiseBase::Resumer(std::coroutine_handle<> frame) {
  if (!_state->Frame) {
    SystemOf<Scheduler>().Adopt(frame);
    _state->Frame = frame;
  }
  return [weak = std::weak_ptr(_state)] {
    if (const auto state = weak.lock(); state && state->Frame) state->Frame.resume();
  };
}

}  // namespace Detail

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  // Waits for every task even after a failure. The error kept is the first in list order, not in
  // time.
  for (const auto& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    if (tasks[i].IsCompleted()) co_return i;
  }
  const CompletionSource<std::size_t> first;
  // Each task offers its index, and only the first offer counts.
  for (std::size_t i = 0; i < tasks.size(); ++i) tasks[i]._state->WhenDone([first, i] { first.TrySetResult(i); });
  co_return co_await first.GetTask();
}

}  // namespace Zendra::Vantorra::Platform
