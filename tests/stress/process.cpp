/*
 * Runs other programs as child processes and gathers what they print through one pipe. Await does
 * all the reading, also for Listen and End, so the output is one text that grows in order.
 * VisitTheGame builds on this: it starts the game, waits for a scene, asks it to quit, times its
 * end and picks the complaints from the output.
 */
#include "tests/stress/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "commons/errors.h"
#include "commons/system/files.h"
#include "commons/text.h"

namespace Zendra::Vantorra::Game::Stress {

using namespace std::chrono_literals;

Process::Process(const std::string& program, std::vector<std::string> arguments, std::optional<std::uint64_t> room) {
  arguments.insert(arguments.begin(), ExecutableFolder() / program);
  std::vector<char*> pointers;
  // These point into the strings, so the arguments must not change from here until execv.
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  int ends[2];
  // Close-on-exec shuts both original ends in the new program, while the copies made by dup2 do
  // not inherit the flag and stay open.
  if (pipe2(ends, O_CLOEXEC) != 0) throw IOException("Cannot make a pipe.");
  _id = fork();
  if (_id < 0) throw IOException("Cannot start " + program);
  if (_id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    if (room) {
      const rlimit limit{*room, *room};
      setrlimit(RLIMIT_FSIZE, &limit);
      // Otherwise the first write past the limit would kill the program. With the signal ignored
      // the write just fails, and execv keeps it ignored.
      std::signal(SIGXFSZ, SIG_IGN);
    }
    execv(pointers[0], pointers.data());
    _exit(127);
  }
  // While this copy stays open, reading would never meet the end of the output.
  close(ends[1]);
  _pipe = ends[0];
}

Process::~Process() {
  if (_id != 0) End(SIGKILL);
  close(_pipe);
}

bool Process::Await(const std::string& text, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (_output.find(text) == std::string::npos) {
    const auto left = static_cast<int>((deadline - std::chrono::steady_clock::now()) / 1ms);
    pollfd readable{_pipe, POLLIN, 0};
    if (left <= 0 || poll(&readable, 1, left) <= 0) return false;
    char bytes[4096];
    const auto count = read(_pipe, bytes, sizeof bytes);
    if (count <= 0) return false;
    _output.append(bytes, count);
  }
  return true;
}

int Process::End(int signal) {
  kill(_id, signal);
  Listen(30s);
  // The pipe closes only as the program ends, so this hits none but a frozen one.
  kill(_id, SIGKILL);
  int status = 0;
  // With _id at 0, the destructor does not signal a process that is already gone.
  waitpid(std::exchange(_id, 0), &status, 0);
  // Exit code 1 gives 1, and death by SIGKILL gives -9.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

Visit VisitTheGame(const std::filesystem::path& dataRoot, std::optional<std::uint64_t> room,
                   std::chrono::milliseconds patience) {
  Process game("vantorra", {"--data-dir", dataRoot, "--window", "640x360", "--log-level", "info"}, room);
  Visit visit{.ReachedAScene = game.Await("Loaded the scene", patience)};
  if (visit.ReachedAScene) game.Listen(500ms);
  const auto asked = std::chrono::steady_clock::now();
  visit.ExitCode = game.End(SIGTERM);
  visit.SecondsToEnd = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
  for (const std::string& line : Split(game.Output(), '\n')) {
    if (line.find(" error ") != line.npos || line.starts_with("Vantorra")) visit.Complaints += line + '\n';
  }
  return visit;
}

}  // namespace Zendra::Vantorra::Game::Stress
