/*
 * Defines the logging interface, its levels and channel tags, and the implementation that filters
 * by level. Callers reach the shared logger through `Log::Instance()` and can change its level
 * while other threads are logging.
 */
#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <string_view>

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Platform {
// A forward declaration is enough, since the class is only named by reference here; it keeps the
// scene headers out of users of the log.
class SceneObject;
}

namespace Zendra::Vantorra::Game {

// The order matters: `DefaultLog` compares levels with `<=`, so a new level must be placed by
// severity.
enum class LogLevel { Info, Warning, Error };

/// Tags that go directly in front of an information line.
namespace LogChannel {
// No separator is added between tag and text: `Audio` with "ready" gives "#Audio#ready". The
// closing "#" marks where the tag ends.
inline constexpr std::string_view Debug = "#Debug#";
inline constexpr std::string_view Audio = "#Audio#";
inline constexpr std::string_view Network = "#Network#";
inline constexpr std::string_view Purchase = "#Purchase#";
inline constexpr std::string_view Combat = "#Combat#";
inline constexpr std::string_view Telvane = "#Telvane#";
inline constexpr std::string_view Assets = "#Assets#";
inline constexpr std::string_view Bootstrapper = "#Bootstrapper#";
}  // namespace LogChannel

class ILog {
 public:
  virtual ~ILog() = default;

  virtual void SetLogLevel(LogLevel level) = 0;
  virtual void Info(std::string_view message) = 0;
  // The channel comes first. Both parameters have the same type, so swapped arguments still
  // compile.
  virtual void Info(std::string_view channel, std::string_view message) = 0;
  virtual void Warning(std::string_view message) = 0;
  // `DefaultLog` appends the object's path in parentheses, as in "No sprite (Root/Icon)".
  virtual void Warning(std::string_view message, const SceneObject& context) = 0;
  virtual void Error(std::string_view message) = 0;
  virtual void Error(const std::exception& exception) = 0;
  // `DefaultLog` puts the exception's text on a new line below the message.
  virtual void Error(std::string_view message, const std::exception& exception) = 0;
};

/// Writes the entries at or above its level to the platform's log, from any thread.
class DefaultLog final : public ILog {
 public:
  explicit DefaultLog(LogLevel level) : _level(level) {}

  void SetLogLevel(LogLevel level) override { _level = level; }
  void Info(std::string_view message) override;
  void Info(std::string_view channel, std::string_view message) override;
  void Warning(std::string_view message) override;
  void Warning(std::string_view message, const SceneObject& context) override;
  void Error(std::string_view message) override;
  void Error(const std::exception& exception) override;
  void Error(std::string_view message, const std::exception& exception) override;

 private:
  // Atomic because `SetLogLevel` may run while other threads read the level, and no lock is taken.
  std::atomic<LogLevel> _level;
};

namespace Log {
/// The client's one logger. It starts at level `Error`.
ILog& Instance();
}  // namespace Log

}  // namespace Zendra::Vantorra::Game
