#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Zendra::Vantorra::Platform {

/// Lets one thread sleep until a deadline, unless another thread has something for it first.
class WakeSignal {
 public:
  using Clock = std::chrono::steady_clock;

  /// Any thread. A notice given while nobody sleeps ends the next sleep at once.
  void Notify();
  /// Forgets a notice that the caller is about to see to anyway.
  void Clear();
  /// True if a notice ended the sleep, false if the deadline did.
  bool SleepUntil(Clock::time_point deadline);

 private:
  std::mutex _mutex;
  std::condition_variable _notified;
  bool _isNotified = false;
};

}  // namespace Zendra::Vantorra::Platform
