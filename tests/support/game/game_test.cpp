/*
 * Starts the game inside a test and brings it to a known scene. Launch builds a RunningGame, whose
 * constructor hands the options to the shell; Start adds the wait for the first scene, and
 * EnterBattle starts a game only if none is running. The data folder and the server belong to the
 * fixture, so they outlast a single game.
 */
#include "tests/support/game/game_test.h"

#include <cstdlib>

#include "commons/enums.h"
#include "foundation/core/application.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/assets.h"
#include "platform/container/container.h"
#include "platform/scene/world.h"
#include "services/cloud/sdk/local_cloud.h"
#include "services/device/device.h"
#include "services/ftue/ftue_service.h"
#include "shell/startup/scene_shortcut.h"

namespace Zendra::Vantorra::Game {
namespace {

struct LinkRecorder final : ILinkOpener {
  explicit LinkRecorder(std::vector<std::string>& links) : Links(links) {}
  void Open(const std::string& address) override { Links.push_back(address); }

  // Refers to the fixture's list, which is declared before the game and so outlives it.
  std::vector<std::string>& Links;
};

}  // namespace

void SkipTutorial() {
  FtueStepsCompleted progress;
  // Marks the steps of both tutorials, since either loader's steps would otherwise remain open.
  for (const auto& steps : {FtueStepsLoader().Load(), FtueStepsSolmaraLoader().Load()}) {
    for (const auto& step : steps->Steps) progress.StepsCompleted.push_back(step.Id);
  }
  LocalPersistentDataWrapper(JsonSerializerAdapter::Default(), PersistentDataFolder())
      .Save(FtueService::CompletedStepFileName, progress);
  WriteFileAtomically(PersistentDataFolder() / LocalCloud::ConsentFile, "");
}

// The engine and driver bases are complete before the body launches the game on them.
RunningGame::RunningGame(const Shell::LaunchOptions& options, DateTime start) : Driver(start) {
  Shell::Launch(options);
}

bool RunningGame::IsOpen(UiId view) const {
  return static_cast<bool>(ServiceLocator<IUiService>::Service().GetById(EnumName(view)));
}

RunningGame& RunningGame::WaitForScene(const std::string& sceneName) {
  WaitUntil(
      [&] {
        // An overlay counts as gone only when neither the UI service nor the screen shows one.
        return SystemOf<World>().FindScene(sceneName) && !IsOpen(UiId::LoadingOverlay) && !Sees("*LoadingOverlay");
      },
      "the scene " + sceneName);
  return *this;
}

// The device id comes from the folder's path, so `dataFolder` must stay declared before `server`.
// The dummy driver keeps SDL silent and has to be set before a launch.
GameTest::GameTest() : server({.DeviceId = Device::UniqueIdentifier(dataFolder.Path())}) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

RunningGame& GameTest::Launch(const GameSetup& setup) {
  // The game's clock runs ahead of the real one, and must not go back for a second start.
  const auto now = SystemClock::UtcNow();
  game.reset();
  // Holds `setup` by reference, so it may run only while Launch has not returned.
  const auto rebind = [&](InjectionContainer& container) {
    container.Single<ILinkOpener>([this](InjectionContainer&) { return std::make_shared<LinkRecorder>(openedLinks); });
    if (!setup.BuiltInFiles.empty()) SystemOf<Assets>().AddBuiltIn(setup.BuiltInFiles);
    if (!setup.WithTutorial) SkipTutorial();
  };
  return game.emplace(
      Shell::LaunchOptions{dataFolder.Path(), server.Address(), setup.ApplicationId, setup.FirstScene, rebind}, now);
}

RunningGame& GameTest::Start(const GameSetup& setup) {
  return Launch(setup).WaitForScene(setup.FirstScene.empty() ? SceneNames::Main : setup.FirstScene);
}

RunningGame& GameTest::EnterBattle(const std::string& dungeonId, const std::string& sceneName) {
  if (!game) Start();
  Shell::OpenSceneDirectly(sceneName, dungeonId);
  return *game;
}

}  // namespace Zendra::Vantorra::Game
