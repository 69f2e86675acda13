#pragma once

#include <type_traits>
#include <utility>

#include "platform/tasks/task_state.h"

namespace Zendra::Vantorra::Platform {

/// Work that starts at once and ends with a value, an error or cancellation. Copies share the outcome, any number
/// may await it, and an error that nobody looked at is logged. An await that has to wait resumes on the main thread,
/// from the frame loop and never inside the call that completed the task. The default task is already done.
template <class T = void>
class Task {
 public:
  struct promise_type : Detail::TaskPromise<T> {
    promise_type() : Detail::TaskPromise<T>({}) {}
    template <class Self, class... Rest>
    explicit promise_type(Self& self, Rest&...) : Detail::TaskPromise<T>(Detail::CoroutineOwner(self)) {}
    Task get_return_object() { return Task(std::static_pointer_cast<Detail::TaskState<T>>(this->_state)); }
  };

  Task() = default;
  explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

  bool IsCompleted() const { return Status() != Detail::Outcome::Pending; }
  bool IsFaulted() const { return Status() == Detail::Outcome::Error; }
  bool IsCanceled() const { return Status() == Detail::Outcome::Canceled; }
  std::exception_ptr Error() const { return _state ? _state->Error() : nullptr; }

  /// The value of a completed task, or its error thrown. A value that cannot be copied can be taken once.
  T Result() const {
    if (_state) _state->ThrowUnlessValue();
    if constexpr (!std::is_void_v<T>) {
      if (!_state) throw InvalidOperationException("The task was never started.");
      if constexpr (std::is_copy_constructible_v<T>) {
        return *_state->Value;
      } else {
        return std::move(*_state->Value);
      }
    }
  }

  bool await_ready() const { return IsCompleted(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    // The main thread may resume the coroutine, and free this awaiter, before a worker has left the call.
    const auto state = _state;
    state->WhenDone(frame.promise().Resumer(frame));
  }
  T await_resume() const { return Result(); }

 private:
  friend Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

  Detail::Outcome Status() const { return _state ? _state->Status() : Detail::Outcome::Value; }

  std::shared_ptr<Detail::TaskState<T>> _state;
};

/// Completes a task by hand, from any thread. When its last copy goes without an outcome, the task is cancelled.
template <class T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(_producer->State); }

  template <class... Value>
  bool TrySetResult(Value&&... value) const {
    const auto state = _producer->State;
    if constexpr (std::is_void_v<T>) {
      return state->Succeed();
    } else {
      return state->Succeed([&] { state->Value.emplace(std::forward<Value>(value)...); });
    }
  }
  template <class... Value>
  void SetResult(Value&&... value) const {
    if (!TrySetResult(std::forward<Value>(value)...)) throw InvalidOperationException("The task is already completed.");
  }
  bool TrySetException(std::exception_ptr error) const { return _producer->State->Fail(std::move(error)); }
  bool TrySetCanceled() const { return _producer->Cancel(); }

 private:
  struct Producer {
    ~Producer() { Cancel(); }
    bool Cancel() const {
      return State->Status() == Detail::Outcome::Pending &&
             State->Fail(std::make_exception_ptr(OperationCanceledException()));
    }
    std::shared_ptr<Detail::TaskState<T>> State = std::make_shared<Detail::TaskState<T>>();
  };

  std::shared_ptr<Producer> _producer = std::make_shared<Producer>();
};

template <class T>
Task<T> FromResult(T value) {
  co_return std::move(value);
}

/// The same task without its value, for WhenAll and WhenAny.
template <class T>
Task<> WithoutValue(Task<T> task) {
  co_await task;
}

/// Waits for all, then passes on the first failure.
Task<> WhenAll(std::vector<Task<>> tasks);
/// The index of the first to complete, whatever its outcome.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

}  // namespace Zendra::Vantorra::Platform
