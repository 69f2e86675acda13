#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include "platform/core/ref.h"

// The machinery behind task.h and routine.h.
namespace Zendra::Vantorra::Platform::Detail {

enum class Outcome { Pending, Value, Error, Canceled };

class TaskStateBase {
 public:
  /// Reports an error that nobody looked at.
  ~TaskStateBase();

  Outcome Status() const { return _outcome; }
  /// False if there already is an outcome. `store` runs before anybody can see the new one.
  bool Succeed(const std::function<void()>& store = {});
  bool Fail(std::exception_ptr error);
  /// Posts the continuation to the main thread once there is an outcome.
  void WhenDone(std::function<void()> continuation);
  std::exception_ptr Error();
  void ThrowUnlessValue();

  /// The coroutine that produces the outcome, for as long as it exists.
  std::coroutine_handle<> Frame;

 private:
  bool Finish(Outcome outcome, const std::function<void()>& store);

  std::mutex _mutex;
  std::atomic<Outcome> _outcome = Outcome::Pending;
  std::atomic<bool> _isObserved = false;
  std::exception_ptr _error;
  std::vector<std::function<void()>> _continuations;
};

template <class T>
struct TaskState : TaskStateBase {
  std::optional<T> Value;
};
template <>
struct TaskState<void> : TaskStateBase {};

/// Keeps the object of a member coroutine alive, if that object is shared.
class CoroutineOwner {
 public:
  CoroutineOwner() = default;
  template <class Self>
  explicit CoroutineOwner(Self& self) {
    if constexpr (requires { self.weak_from_this(); }) _keptAlive = self.weak_from_this().lock();
    if constexpr (std::derived_from<Self, Object>) _object = &self;
  }

  /// The error in flight. Touching a destroyed object counts as cancellation once the owner is destroyed too.
  std::exception_ptr CurrentError() const;

 private:
  std::shared_ptr<const void> _keptAlive;
  const Object* _object = nullptr;
};

class TaskPromiseBase {
 public:
  TaskPromiseBase(std::shared_ptr<TaskStateBase> state, CoroutineOwner owner);
  ~TaskPromiseBase();

  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception();
  std::function<void()> Resumer(std::coroutine_handle<> frame);

 protected:
  std::shared_ptr<TaskStateBase> _state;

 private:
  CoroutineOwner _owner;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
  explicit TaskPromise(CoroutineOwner owner) : TaskPromiseBase(std::make_shared<TaskState<T>>(), std::move(owner)) {}
  void return_value(T value) {
    static_cast<TaskState<T>&>(*_state).Value.emplace(std::move(value));
    _state->Succeed();
  }
};
template <>
struct TaskPromise<void> : TaskPromiseBase {
  explicit TaskPromise(CoroutineOwner owner) : TaskPromiseBase(std::make_shared<TaskState<void>>(), std::move(owner)) {}
  void return_void() { _state->Succeed(); }
};

}  // namespace Zendra::Vantorra::Platform::Detail
