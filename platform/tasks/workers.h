#pragma once

#include <functional>
#include <type_traits>

#include "platform/core/engine.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Platform {

/// Runs the function from the frame loop. Any thread may call it.
void PostToMainThread(std::function<void()> function);

/// `co_await BringToMainThread()` goes on at once if it is there already.
struct BringToMainThread {
  bool await_ready() const { return Engine::IsMainThread(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    PostToMainThread(frame.promise().Resumer(frame));
  }
  void await_resume() const {}
};

/// Blocks until no worker has anything to do. A virtual clock calls it before each frame.
void WaitForWorkers();

namespace Detail {
/// The job is destroyed on the main thread, and with it whatever it captured.
void StartOnWorker(std::function<void()> job);
}  // namespace Detail

/// Runs the function on another thread; there is always one free.
template <class Function>
Task<std::invoke_result_t<Function&>> RunOnWorker(Function function) {
  using Result = std::invoke_result_t<Function&>;
  const CompletionSource<Result> source;
  Detail::StartOnWorker([source, function = std::move(function)]() mutable {
    try {
      if constexpr (std::is_void_v<Result>) {
        function();
        source.TrySetResult();
      } else {
        source.TrySetResult(function());
      }
    } catch (...) {
      source.TrySetException(std::current_exception());
    }
  });
  return source.GetTask();
}

}  // namespace Zendra::Vantorra::Platform
