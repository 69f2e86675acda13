/*
 * Drives a chain of nested routines through one shared state, which owns the root; each routine
 * owns those it awaits. Frames and resumers hold that state weakly, so dropping the last handle
 * ends the chain.
 */
#include "platform/tasks/routine.h"

#include "platform/core/log.h"

namespace Zendra::Vantorra::Platform {
namespace Detail {

struct RoutineState {
  explicit RoutineState(Routine routine) : Root(std::move(routine)) {}

  void Resume(std::coroutine_handle<> frame) {
    if (IsStopped) return;
    IsExecuting = true;
    frame.resume();
    IsExecuting = false;
    // A nested routine that ends goes on into its caller, so only the root's end completes the
    // whole.
    if (Root->_frame.done()) {
      const auto error = Root->_frame.promise().Error;
      error ? Done->TrySetException(error) : Done->TrySetResult();
      IsStopped = true;
    }
    if (IsStopped) End();
  }

  void Stop() {
    IsStopped = true;
    // A frame can't be destroyed while it runs, so a routine that stops itself is ended by Resume,
    // after its next wait.
    if (!IsExecuting) End();
  }

  // The routine's locals die here, and their destructors may well stop it again.
  void End() {
    const auto root = std::exchange(Root, std::nullopt);
    if (!Done) return;
    // Taken before the source goes, so that Finished can still answer. A nested Stop finds Done
    // empty and returns.
    Outcome = Done->GetTask();
    Done.reset();
    if (Outcome.IsFaulted()) ReportUnhandled(Outcome.Error());
  }

  std::optional<Routine> Root;
  std::optional<CompletionSource<>> Done{std::in_place};
  Task<> Outcome;
  bool IsExecuting = false;
  bool IsStopped = false;
};

}  // namespace Detail

std::function<void()> Routine::promise_type::Resumer(std::coroutine_handle<> frame) {
  return [weak = State, frame] {
    if (const auto state = weak.lock()) state->Resume(frame);
  };
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) const {
  const auto state = caller.promise().State.lock();
  // Stopped while running: the awaited routine must not start, and control returns to Resume.
  if (state->IsStopped) return std::noop_coroutine();
  _frame.promise().State = state;
  _frame.promise().Caller = caller;
  return _frame;
}

void Routine::await_resume() const {
  if (const auto error = _frame.promise().Error) std::rethrow_exception(error);
}

RunningRoutine::RunningRoutine(Routine routine) : _state(std::make_shared<Detail::RoutineState>(std::move(routine))) {
  _state->Root->_frame.promise().State = _state;
}

void RunningRoutine::Begin() const {
  // The copy keeps the state alive even if the routine drops its last handle.
  if (const auto state = _state; IsRunning()) state->Resume(state->Root->_frame);
}

void RunningRoutine::Stop() const {
  if (const auto state = _state) state->Stop();
}

bool RunningRoutine::IsRunning() const { return _state && !_state->IsStopped; }

Task<> RunningRoutine::Finished() const {
  if (!_state) return {};
  return _state->Done ? _state->Done->GetTask() : _state->Outcome;
}

}  // namespace Zendra::Vantorra::Platform
