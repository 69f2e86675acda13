#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "commons/event.h"

namespace Zendra::Vantorra::Platform {

enum class Severity { Info, Warning, Error };

struct LogEntry {
  Severity Level;
  std::string Text;
  /// An error that left a callback, routine or task with nobody to catch it.
  bool IsUnhandled = false;
};

/// Writes to the standard error stream and tells the listeners. Any thread may call it.
void WriteLog(Severity level, std::string_view text);
void ReportUnhandled(const std::exception_ptr& error);

/// The listener runs on the thread that logs, one entry at a time.
Subscription ListenToLog(std::function<void(const LogEntry&)> listener);

/// Runs somebody else's code so that its failure is reported and goes no further.
template <class Function>
void Guarded(Function&& function) {
  try {
    function();
  } catch (...) {
    ReportUnhandled(std::current_exception());
  }
}

}  // namespace Zendra::Vantorra::Platform
