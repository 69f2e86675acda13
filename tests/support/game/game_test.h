#pragma once

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/service_locator.h"
#include "foundation/ui/ui_id.h"
#include "platform/core/engine.h"
#include "shell/startup/launch.h"
#include "tests/support/driver/driver.h"
#include "tests/support/server/test_server.h"

namespace Zendra::Vantorra::Game {

/// The real game in an engine of its own, and the hands that play it.
class RunningGame : private Engine, public Driver {
 public:
  RunningGame(const Shell::LaunchOptions& options, DateTime start);
  ~RunningGame() { Quit(); }

  using Driver::Find;
  using Driver::Step;
  bool IsOpen(UiId view) const;
  /// Until the scene is loaded and no loading overlay covers it.
  RunningGame& WaitForScene(const std::string& sceneName);
};

/// Saves the tutorial as done and the terms as accepted. It is for `LaunchOptions::Rebind`.
void SkipTutorial();

struct GameSetup {
  /// Otherwise the tutorial counts as done, and the terms as accepted.
  bool WithTutorial = false;
  std::string ApplicationId;
  /// "CombatClassic" and the like, as the option --scene takes it.
  std::string FirstScene;
  /// Laid over the built-in content, by path.
  std::map<std::string, std::string> BuiltInFiles;
};

/// The whole game against the real server, over HTTP, with empty data folders. Arrange the player on `server`, then
/// call Start.
class GameTest : public testing::Test {
 protected:
  static constexpr const char* TarnwickId = "com.zendra.tarnwick";

  GameTest();
  ~GameTest() override { game.reset(); }

  /// Quits a running game first, and keeps its data. It returns before the first frame.
  RunningGame& Launch(const GameSetup& setup = {});
  /// Launches, and plays on until the first scene is there.
  RunningGame& Start(const GameSetup& setup = {});
  /// Goes straight into a battle with the player's team, and returns before its scene has loaded.
  RunningGame& EnterBattle(const std::string& dungeonId, const std::string& sceneName = "CombatHybrid");

  template <class T>
  static T& Service() {
    return ServiceLocator<T>::Service();
  }

  TemporaryFolder dataFolder;
  Server::TestServer server;
  Server::FaultyNetwork& network = server.Network();
  /// What the game asked the desktop to open.
  std::vector<std::string> openedLinks;
  std::optional<RunningGame> game;
};

}  // namespace Zendra::Vantorra::Game
