/*
 * Sends each entry to the console and then to the listeners, holding one mutex through both so
 * that entries never interleave. The mutex is recursive, so a listener that logs does not block on
 * its own thread. Errors from Guarded take the same path through ReportUnhandled.
 */
#include "platform/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

#include "commons/errors.h"

namespace Zendra::Vantorra::Platform {
namespace {

struct Sink {
  Sink() { Console.set_pattern("%T.%e %^%-7l%$ %v"); }

  std::recursive_mutex Mutex;
  spdlog::logger Console{"game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  Event<const LogEntry&> OnEntry;
};

Sink& TheSink() {
  static Sink sink;
  return sink;
}

void Write(const LogEntry& entry) {
  // Indexed by Severity, so the order must match that enum.
  constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  auto& sink = TheSink();
  const std::lock_guard lock(sink.Mutex);
  sink.Console.log(Levels[static_cast<int>(entry.Level)], entry.Text);
  sink.OnEntry(entry);
}

}  // namespace

void WriteLog(Severity level, std::string_view text) { Write({level, std::string(text)}); }

void ReportUnhandled(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledException&) {
    // Cancellation is how a flow is meant to end.
  } catch (...) {
    Write({Severity::Error, MessageOf(error), true});
  }
}

Subscription ListenToLog(std::function<void(const LogEntry&)> listener) {
  const std::lock_guard lock(TheSink().Mutex);
  // Wrapped so that disposal also takes the lock and cannot coincide with an entry being delivered
  // on another thread.
  const auto subscription = std::make_shared<Subscription>(TheSink().OnEntry.Subscribe(std::move(listener)));
  return Subscription([subscription] {
    const std::lock_guard lock(TheSink().Mutex);
    subscription->Dispose();
  });
}

}  // namespace Zendra::Vantorra::Platform
