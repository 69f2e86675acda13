/*
 * Opens a scene directly: for a battle it first writes island, dungeon and team into the global
 * state, then it shows the loading overlay and loads the scene.
 */
#include "shell/startup/scene_shortcut.h"

#include "foundation/core/service_locator.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/scenes/scene_service.h"
#include "foundation/ui/ui_service.h"
#include "services/dungeons/dungeon_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/islands/island_service.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Shell {
namespace {

void SelectBattle(std::string dungeonId) {
  if (dungeonId.empty())
    dungeonId = ServiceLocator<IIslandService>::Service().GetAll().at(0)->Blueprint().MapNodeIds.at(0);
  auto& state = ServiceLocator<GlobalStateService>::Service();
  // The island is read from the dungeon, so the two agree also when the caller names the dungeon.
  state.CurrentIslandId = ServiceLocator<DungeonService>::Service().CreateOrGet(dungeonId)->Blueprint().IslandId;
  state.CurrentDungeonId = dungeonId;
  state.PlayerTeamId = ServiceLocator<ApiGatewayClient>::Service().PlayerTeamClient().Get().at(0).Id;
}

}  // namespace

void OpenSceneDirectly(const std::string& sceneName, const std::string& dungeonId) {
  // Other scenes, the tutorial's battles among them, load with the global state as it is.
  if (sceneName == SceneNames::CombatHybrid || sceneName == SceneNames::CombatClassic) SelectBattle(dungeonId);
  auto& ui = ServiceLocator<IUiService>::Service();
  ui.DisableCameraDefaultCullingMask();
  ui.CreateAndShow(UiId::LoadingOverlay);
  ServiceLocator<ISceneService>::Service().LoadScene(sceneName);
  ui.CloseAllExceptCurrent();
}

}  // namespace Zendra::Vantorra::Game::Shell
