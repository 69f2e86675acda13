#pragma once

#include <utility>

#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Platform {

namespace Detail {
struct RoutineState;
}

/// A coroutine that does nothing until a component starts it or another routine awaits it, and that can be stopped:
/// it then simply never resumes. It may await routines, running routines and tasks. Main thread only.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle frame) noexcept { return frame.promise().Caller; }
    };

    promise_type() = default;
    template <class Self, class... Rest>
    explicit promise_type(Self& self, Rest&...) : Owner(self) {}

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Error = Owner.CurrentError(); }
    std::function<void()> Resumer(std::coroutine_handle<> frame);

    Detail::CoroutineOwner Owner;
    std::weak_ptr<Detail::RoutineState> State;
    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Error;
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller) const;
  void await_resume() const;

 private:
  friend class RunningRoutine;
  friend struct Detail::RoutineState;

  explicit Routine(Handle frame) : _frame(frame) {}

  Handle _frame;
};

/// A started routine. The default one is not running.
class RunningRoutine {
 public:
  RunningRoutine() = default;
  /// For whoever owns routines, such as Component::StartRoutine: keep a copy, then call Begin.
  explicit RunningRoutine(Routine routine);

  /// Runs the first step.
  void Begin() const;
  /// Safe from inside the routine itself, which then runs on to its next wait.
  void Stop() const;
  bool IsRunning() const;
  /// Carries the routine's error, and is cancelled if the routine is stopped.
  Task<> Finished() const;
  Task<> operator co_await() const { return Finished(); }

 private:
  std::shared_ptr<Detail::RoutineState> _state;
};

}  // namespace Zendra::Vantorra::Platform
