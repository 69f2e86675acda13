#include "platform/core/stop_signals.h"

#include <pthread.h>

#include <csignal>

#include "platform/core/engine.h"

namespace Zendra::Vantorra::Platform {
namespace {

sigset_t StopSet() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

/// How often the watcher looks whether it is to end.
constexpr timespec Poll{0, 50'000'000};

}  // namespace

StopSignals::StopSignals(std::chrono::milliseconds patience) : _patience(patience) {
  const sigset_t signals = StopSet();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  _watcher = std::thread([this] { Watch(); });
}

StopSignals::~StopSignals() {
  {
    const std::lock_guard lock(_mutex);
    _isEnding = true;
  }
  _ended.notify_all();
  _watcher.join();
}

void StopSignals::Watch() {
  const sigset_t signals = StopSet();
  int received = -1;
  for (std::unique_lock lock(_mutex); !_isEnding && received < 0;) {
    lock.unlock();
    received = sigtimedwait(&signals, nullptr, &Poll);
    lock.lock();
  }
  if (received < 0) return;

  Engine::AskToQuit();
  std::unique_lock lock(_mutex);
  if (_ended.wait_for(lock, _patience, [this] { return _isEnding; })) return;
  // Nothing has ended the program, so the signal does, as it would without this watcher.
  std::signal(received, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, received);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  raise(received);
}

}  // namespace Zendra::Vantorra::Platform
