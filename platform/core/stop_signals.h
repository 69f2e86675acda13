#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Zendra::Vantorra::Platform {

/// Ends the program on SIGINT or SIGTERM, whatever its main thread is doing. The engine is asked to quit, as a closed
/// window asks it; when the program has not ended a moment later, because a call that it waits on holds the main
/// thread or its ending, it ends at once, as the signal would have ended it. Files are replaced whole, so this loses
/// no more than a kill would.
///
/// Made before any other thread starts: they all leave these signals to it.
class StopSignals {
 public:
  /// Long enough for a frame and the orderly end after it on a busy machine, and short enough that the end, however
  /// it comes, comes within a second.
  static constexpr std::chrono::milliseconds DefaultPatience{500};

  explicit StopSignals(std::chrono::milliseconds patience = DefaultPatience);
  StopSignals(const StopSignals&) = delete;
  ~StopSignals();

 private:
  void Watch();

  std::chrono::milliseconds _patience;
  std::mutex _mutex;
  std::condition_variable _ended;
  bool _isEnding = false;
  std::thread _watcher;
};

}  // namespace Zendra::Vantorra::Platform
