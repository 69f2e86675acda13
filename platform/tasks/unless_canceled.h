#pragma once

#include <coroutine>
#include <utility>

#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Platform {

/// `co_await UnlessCanceled(task, token)` waits for the task, and then ends the waiting flow quietly if the token has
/// been cancelled by that very moment. It does not shorten the wait.
template <class T>
class [[nodiscard]] UnlessCanceled {
 public:
  UnlessCanceled(Task<T> task, CancellationToken token) : _task(std::move(task)), _token(std::move(token)) {}

  bool await_ready() const { return _task.await_ready(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    _task.await_suspend(frame);
  }
  T await_resume() const {
    // Looking at the error keeps it out of the log: it no longer matters to anybody.
    if (_token.IsCancellationRequested()) _task.Error();
    _token.ThrowIfCancellationRequested();
    return _task.Result();
  }

 private:
  Task<T> _task;
  CancellationToken _token;
};

}  // namespace Zendra::Vantorra::Platform
