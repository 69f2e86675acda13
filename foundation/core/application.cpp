/*
 * Holds the run's data folder, reads the application settings and sends links to an external
 * program. `Open` checks the address, spawns the program and leaves a coroutine to wait for its
 * exit; a failed spawn and a failed exit end in the same warning. The data folder must be set
 * before it is first read. The store redirect finds its opener through the service locator, so one
 * must be stored or bound by then.
 */
#include "foundation/core/application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <string_view>

#include "commons/errors.h"
#include "commons/guards.h"
#include "foundation/core/service_locator.h"
#include "platform/assets/assets.h"
#include "platform/assets/register_type.h"
#include "platform/core/log.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game {
namespace {

void ReportUnopened(const std::string& address) {
  WriteLog(Severity::Warning, "This desktop could not open " + address);
}

// The opener may live as long as the browser does, so nothing blocks on it.
Task<> WatchOpener(pid_t opener, std::string address) {
  // With `WNOHANG`, `waitpid` gives 0 while the child runs, its id once it is reaped, and -1 on
  // failure. After a failure `status` is still 0, so no warning follows.
  int status = 0;
  while (waitpid(opener, &status, WNOHANG) == 0) co_await RealDelay(std::chrono::milliseconds(250));
  // This is the raw wait status, not the exit code: on Linux, exit code 3 arrives as 768. A child
  // killed by a signal is nonzero as well.
  if (status != 0) ReportUnopened(address);
}

}  // namespace

REGISTER_TYPE(ApplicationSettings);

const ApplicationSettings& ApplicationSettings::Current() {
  return Deref(LoadAsset<ApplicationSettings>("Settings/Application"), "Settings/Application");
}

namespace {
struct DataFolder final : System {
  std::filesystem::path Path;
};
}  // namespace

const std::filesystem::path& PersistentDataFolder() {
  const auto& path = SystemOf<DataFolder>().Path;
  // An empty path doubles as "not set", so setting an empty folder makes later reads throw.
  if (path.empty()) throw InvalidOperationException("No data folder is set.");
  return path;
}

void SetPersistentDataFolder(std::filesystem::path folder) { SystemOf<DataFolder>().Path = std::move(folder); }

void SystemLinkOpener::Open(const std::string& address) {
  constexpr std::array<std::string_view, 4> schemes = {"http://", "https://", "mailto:", "market://"};
  if (std::ranges::none_of(schemes, [&](auto scheme) { return address.starts_with(scheme); })) {
    throw ArgumentException("Not a link that may be opened: " + address, "address");
  }
  // `posix_spawnp` takes pointers to mutable characters, hence the copy. The list must end in
  // null, and no shell is involved, so an "&" in a query stays literal.
  std::string argument = address;
  const std::array<char*, 3> arguments = {_program.data(), argument.data(), nullptr};
  pid_t opener = 0;
  if (posix_spawnp(&opener, _program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0) {
    // The task is not awaited, so `Open` does not wait for the program. The coroutine takes the
    // address by value because the caller's string may be gone when it resumes.
    WatchOpener(opener, address);
  } else {
    ReportUnopened(address);
  }
}

void MarketplaceRedirector::Redirect() {
  ServiceLocator<ILinkOpener>::Service().Open("market://details?id=" + ApplicationSettings::Current().Identifier);
}

}  // namespace Zendra::Vantorra::Game
