/*
 * Keeps a notice as a flag under the mutex, not as a bare wake-up, so one given before the sleep
 * begins still ends it; waking takes the flag down.
 */
#include "platform/core/wake_signal.h"

#include <utility>

namespace Zendra::Vantorra::Platform {

void WakeSignal::Notify() {
  {
    const std::lock_guard lock(_mutex);
    _isNotified = true;
  }
  _notified.notify_one();
}

void WakeSignal::Clear() {
  const std::lock_guard lock(_mutex);
  _isNotified = false;
}

bool WakeSignal::SleepUntil(Clock::time_point deadline) {
  std::unique_lock lock(_mutex);
  _notified.wait_until(lock, deadline, [this] { return _isNotified; });
  return std::exchange(_isNotified, false);
}

}  // namespace Zendra::Vantorra::Platform
