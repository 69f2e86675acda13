#pragma once

#include <functional>

#include "commons/date_time.h"
#include "foundation/namespaces.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/routine.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game {

/// Polling waits. The condition runs on the main thread: at once, then every `frequency` milliseconds but at most once
/// a frame. Its error, cancellation and a `TimeoutException` after `timeout` milliseconds all fail the wait.
namespace TaskHelper {

inline constexpr int NoTimeout = -1;

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {}, int frequency = 0,
                 int timeout = NoTimeout);
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {}, int frequency = 0,
                 int timeout = NoTimeout);

}  // namespace TaskHelper

/// Waits for the task, and logs its failure instead of passing it on.
Routine AsEnumerator(Task<> task);
/// Logs the error of a task that has failed, and the errors that led to it.
void TryLogException(const Task<>& task);

/// Fails with a `TimeoutException` unless `isCompleted` holds in time.
Task<> WaitUntilFinishedOrTimeoutAsync(std::function<bool()> isCompleted, TimeSpan timeout);

/// The task's own outcome, or a `TimeoutException`.
template <class T>
Task<T> WithTimeout(Task<T> task, TimeSpan timeout) {
  co_await WaitUntilFinishedOrTimeoutAsync([task] { return task.IsCompleted(); }, timeout);
  co_return task.Result();
}

class ITaskDelayer {
 public:
  virtual ~ITaskDelayer() = default;
  virtual Task<> WaitForAsync(float seconds, CancellationToken token = {}) = 0;
};

/// Waits in real time, rounded to milliseconds.
class TaskDelayer final : public ITaskDelayer {
 public:
  Task<> WaitForAsync(float seconds, CancellationToken token = {}) override;
};

}  // namespace Zendra::Vantorra::Game
