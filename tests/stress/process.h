#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game::Stress {

/// Another program of this build, whose output and errors are read as one text. It is killed when this object goes.
class Process {
 public:
  /// With a `room`, every write beyond that many bytes of a file fails, as on a full disk.
  Process(const std::string& program, std::vector<std::string> arguments, std::optional<std::uint64_t> room = {});
  Process(const Process&) = delete;
  ~Process();

  /// Reads until the output contains the text (true), the program ends, or the time is up.
  bool Await(const std::string& text, std::chrono::milliseconds patience);
  void Listen(std::chrono::milliseconds time) { Await(std::string(1, '\0'), time); }
  /// Sends the signal, reads the rest, and gives the exit code, or else the number of the fatal signal, negated.
  int End(int signal);

  const std::string& Output() const { return _output; }
  pid_t Id() const { return _id; }

 private:
  pid_t _id = 0;
  int _pipe = -1;
  std::string _output;
};

/// What the real game did when it was started on a data folder and then asked to quit.
struct Visit {
  bool ReachedAScene = false;
  int ExitCode = 0;
  /// From SIGTERM to its end.
  double SecondsToEnd = 0;
  /// Its errors and last words.
  std::string Complaints;
};
/// The game is asked to quit once it shows a scene, or after `patience` if it shows none.
Visit VisitTheGame(const std::filesystem::path& dataRoot, std::optional<std::uint64_t> room = {},
                   std::chrono::milliseconds patience = std::chrono::seconds(20));

}  // namespace Zendra::Vantorra::Game::Stress
