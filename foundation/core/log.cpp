/*
 * Drops entries below the current level and passes the rest to the platform's log. The overloads
 * with a channel, object or exception build one string and call the plain overload of the same
 * severity, which keeps the level check in one place.
 */
#include "foundation/core/log.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {

void DefaultLog::Info(std::string_view message) {
  // At level `Warning` this compares 1 <= 0, so the line is dropped.
  if (_level <= LogLevel::Info) WriteLog(Severity::Info, message);
}

void DefaultLog::Info(std::string_view channel, std::string_view message) {
  // The text is formatted before the level is checked, so a dropped line still costs the
  // formatting.
  Info(fmt::format("{}{}", channel, message));
}

void DefaultLog::Warning(std::string_view message) {
  if (_level <= LogLevel::Warning) WriteLog(Severity::Warning, message);
}

void DefaultLog::Warning(std::string_view message, const SceneObject& context) {
  Warning(fmt::format("{} ({})", message, context.Path()));
}

// Needs no check, as `Error` is the highest level.
void DefaultLog::Error(std::string_view message) { WriteLog(Severity::Error, message); }

void DefaultLog::Error(const std::exception& exception) { Error(exception.what()); }

void DefaultLog::Error(std::string_view message, const std::exception& exception) {
  Error(fmt::format("{}\n{}", message, exception.what()));
}

ILog& Log::Instance() {
  // Built on the first call, which C++ makes thread-safe. Information and warnings are dropped
  // until someone lowers the level.
  static DefaultLog log(LogLevel::Error);
  return log;
}

}  // namespace Zendra::Vantorra::Game
