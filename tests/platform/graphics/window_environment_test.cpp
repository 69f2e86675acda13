/*
 * Sets environment variables, calls Window::PrepareEnvironment and reads back what it has filled
 * in or left alone. The environment belongs to the whole process, so the tests note the variables
 * they touch first and put them back at the end. The number of software threads is also asked for
 * directly, for core counts this machine need not have.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include <sched.h>
#include <unistd.h>

#include "platform/graphics/window.h"

namespace Zendra::Vantorra::Platform {
namespace {

std::optional<std::string> Read(const char* name) {
  const char* value = std::getenv(name);
  // Unset and empty are kept apart, and the text is copied because a later setenv may change what
  // getenv pointed to.
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void Write(const char* name, const std::optional<std::string>& value) {
  // No value removes the variable, so that one which was unset before a test can be unset again
  // after it.
  value ? setenv(name, value->c_str(), 1) : unsetenv(name);
}

/// The window system's settings that the game may give, as the user's environment and desktop leave them.
TEST(WindowEnvironment, TheGameSaysThereIsNoSessionBusOnlyWhereTheUserHasNone) {
  const char* names[] = {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "XCOMPOSEFILE"};
  std::optional<std::string> before[3];
  for (int i = 0; i < 3; ++i) before[i] = Read(names[i]);
  const auto folder = std::filesystem::temp_directory_path() / ("window-environment-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "with-bus");
  std::filesystem::create_directories(folder / "without-bus");
  // An ordinary empty file stands for the bus, so the test needs no bus running.
  std::ofstream(folder / "with-bus" / "bus") << "";

  struct Case {
    const char* Named;
    std::optional<std::string> Runtime;
    std::optional<std::string> Bus;
  };
  const Case cases[] = {
      {"no runtime folder", std::nullopt, "disabled:"},
      {"a runtime folder without a bus", (folder / "without-bus").string(), "disabled:"},
      // A desktop's bus that is found at its known place, though not named, keeps the screen awake for the game.
      {"the user's bus in the runtime folder", (folder / "with-bus").string(), std::nullopt},
  };
  for (const Case& test : cases) {
    // Without this the "disabled:" from the case before would pass for the user's own value and be
    // kept.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XCOMPOSEFILE");
    Write("XDG_RUNTIME_DIR", test.Runtime);
    Window::PrepareEnvironment();
    EXPECT_EQ(Read("DBUS_SESSION_BUS_ADDRESS"), test.Bus) << test.Named;
    EXPECT_EQ(Read("XCOMPOSEFILE"), "/dev/null") << test.Named;
  }
  // What the user names is kept.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/somewhere/bus", 1);
  setenv("XCOMPOSEFILE", "/somewhere/compose", 1);
  unsetenv("XDG_RUNTIME_DIR");
  Window::PrepareEnvironment();
  EXPECT_EQ(Read("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/somewhere/bus");
  EXPECT_EQ(Read("XCOMPOSEFILE"), "/somewhere/compose");

  for (int i = 0; i < 3; ++i) Write(names[i], before[i]);
  std::filesystem::remove_all(folder);
}

TEST(WindowEnvironment, ASoftwareRendererLeavesACoreToTheThreadThatHandsItTriangles) {
  const std::optional<std::string> before = Read("LP_NUM_THREADS");
  unsetenv("LP_NUM_THREADS");
  Window::PrepareEnvironment();
  cpu_set_t cores;
  // Counts the cores this process may run on, which can be fewer than the machine has.
  ASSERT_EQ(sched_getaffinity(0, sizeof(cores), &cores), 0);
  EXPECT_EQ(Read("LP_NUM_THREADS"), std::to_string(Window::SoftwarePixelThreads(CPU_COUNT(&cores))));
  // What the user asks for is kept.
  setenv("LP_NUM_THREADS", "3", 1);
  Window::PrepareEnvironment();
  EXPECT_EQ(Read("LP_NUM_THREADS"), "3");
  Write("LP_NUM_THREADS", before);

  // One core is left free, as 8 give 7, but a single core still gets a thread, and 64 cores give
  // 10 rather than 63.
  const std::pair<int, int> coresAndThreads[] = {{1, 1}, {2, 1}, {8, 7}, {64, 10}};
  for (const auto& [cores, threads] : coresAndThreads) {
    EXPECT_EQ(Window::SoftwarePixelThreads(cores), threads) << cores << " cores";
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
