/*
 * Turns conditions into awaitable waits and logs the errors of failed tasks. Both WaitWhile and
 * WaitUntilFinishedOrTimeoutAsync end in TaskHelper::WaitUntil, which wraps the condition in a
 * poll and leaves the repeated calls to the platform. TryLogException, also the last step of
 * AsEnumerator, follows an error down its chain of causes, outermost first.
 */
#include "foundation/tasks/task_helper.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "commons/errors.h"
#include "foundation/core/log.h"
#include "platform/core/engine.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game {
namespace {

void LogException(const std::exception_ptr& error) {
  Log::Instance().Error(MessageOf(error));
  try {
    std::rethrow_exception(error);
  } catch (const Exception& known) {
    if (known.InnerException()) LogException(known.InnerException());
  } catch (...) {
    // Other errors name no cause.
  }
}

}  // namespace

Task<> TaskHelper::WaitUntil(std::function<bool()> condition, CancellationToken token, int frequency, int timeout) {
  const double deadline = Time().Real + timeout / 1000.0;
  auto poll = [=, condition = std::move(condition), nextLook = 0.0]() mutable {
    const double now = Time().Real;
    const bool isOverdue = timeout != NoTimeout && now >= deadline;
    // The deadline overrides the frequency, so the condition gets a last look: with 1000 and 1500
    // it runs at about 0, 1000 and 1500 ms, and only a false answer then throws.
    if (now < nextLook && !isOverdue) return false;
    nextLook = now + frequency / 1000.0;
    if (condition()) return true;
    if (isOverdue) throw TimeoutException("The operation has timed out.");
    return false;
  };
  co_await Platform::WaitUntil(std::move(poll), token);
}

Task<> TaskHelper::WaitWhile(std::function<bool()> condition, CancellationToken token, int frequency, int timeout) {
  return TaskHelper::WaitUntil([condition = std::move(condition)] { return !condition(); }, token, frequency, timeout);
}

Routine AsEnumerator(Task<> task) {
  co_await WhenAny({task});
  TryLogException(task);
}

void TryLogException(const Task<>& task) {
  if (task.IsFaulted()) LogException(task.Error());
}

Task<> WaitUntilFinishedOrTimeoutAsync(std::function<bool()> isCompleted, TimeSpan timeout) {
  // A negative span becomes 0, which still looks once and can't be taken for NoTimeout. The upper
  // bound keeps the cast within int.
  const auto milliseconds = static_cast<int>(std::clamp(timeout.TotalMilliseconds(), 0.0, 2e9));
  return TaskHelper::WaitUntil(std::move(isCompleted), {}, 16, milliseconds);
}

Task<> TaskDelayer::WaitForAsync(float seconds, CancellationToken token) {
  return RealDelay(std::chrono::milliseconds(std::llround(seconds * 1000.0)), token);
}

}  // namespace Zendra::Vantorra::Game
