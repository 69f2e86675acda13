/*
 * Shows the pins' state and answers their taps. Each view makes its presenter on waking, and
 * SetTarget then hands it an id, from which the colour is worked out at that moment and not
 * watched afterwards. An island's tap loads its scene, then the places of its dungeons, and passes
 * both to the service. A dungeon's tap opens the battle preparation instead. Both taps are dropped
 * while a load runs.
 */
#include "screens/labyrinth/labyrinth_nodes.h"

#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/material.h"
#include "platform/input/input.h"
#include "screens/labyrinth/labyrinth_service.h"
#include "screens/main/main_screen_islands.h"
#include "screens/preparation/first_team.h"
#include "services/dungeons/dungeon_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/islands/island_service.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(LabyrinthIslandNodeView);
REGISTER_TYPE(LabyrinthDungeonNodeView);

void LabyrinthNodeViewBase::SetNodeAvailability(bool isAvailable) {
  const Color color = isAvailable ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
  for (const auto& renderer : _renderers) renderer->OwnMaterial().SetColor("_BaseColor", color);
  _padlock->SetActive(!isAvailable);
  if (!_captionPlate) return;
  // Remembered before the plate is first recoloured, so that reopening a closed pin brings the
  // original colour back.
  if (!_openPlateColor) _openPlateColor = _captionPlate->GetColor();
  _captionPlate->SetColor(isAvailable ? *_openPlateColor : _closedPlateColor);
}

bool LabyrinthNodeViewBase::OnPointerClick(const PointerEvent&) {
  SystemOf<Input>().OnWidgetSound("Tap");
  OnClicked();
  return true;
}

void LabyrinthNodeViewBase::OnLateUpdate() {
  const auto camera = Camera::Main();
  if (!camera) return;
  _canvas->SetCamera(camera);
  const Vec2 onScreen = camera->WorldToScreen(_captionAnchor->Position());
  // Pixels are counted from the middle of the picture and turned into canvas units: at 1920 by
  // 1080 and scale 2, the point (1160, 640) becomes (100, 50).
  _caption->Area().SetAnchoredPosition((onScreen - Vec2(camera->PixelSize()) / 2.0f) / _canvas->Scale());
}

void LabyrinthNodePresenterBase::SetTarget(std::string targetId) {
  _targetId = std::move(targetId);
  VerifyAvailability();
}

void LabyrinthIslandNodePresenter::VerifyAvailability() {
  View().SetCaption(_islandService->CreateOrGet(TargetId())->Blueprint().Name);
  View().SetNodeAvailability(ShouldIslandBeActive(TargetId(), *_islandService, *_dungeonService));
}

void LabyrinthIslandNodePresenter::OnNodeClick() {
  if (!_labyrinthService->IsLoading()) LoadIslandAndNodes();
}

Task<> LabyrinthIslandNodePresenter::LoadIslandAndNodes() {
  // LoadSceneAsync counts only its own part as a load. This one spans the nodes as well, so taps
  // stay ignored until the pins are set up.
  const Subscription loading = _labyrinthService->BeginLoad();
  const Ref<Scene> scene = co_await GetIslandScene();
  const Ref<LabyrinthNodesConfiguration> nodes = co_await GetIslandNodesConfiguration();
  // Asked only after both waits, because the scene can go while the nodes are loading.
  if (!scene) co_return;

  std::vector<Dungeon> dungeons;
  for (const auto& dungeon : _dungeonService->GetRange(_islandService->Get(TargetId())->Blueprint().MapNodeIds)) {
    // Dungeons without a blueprint get no pin, and the numbering closes the gap: with the second
    // of three dropped, the pins read 1 and 2.
    if (dungeon->HasBlueprint()) dungeons.push_back(dungeon->Blueprint());
  }
  _labyrinthService->SetupDungeonNodes(dungeons, nodes, scene);
}

Task<Ref<Scene>> LabyrinthIslandNodePresenter::GetIslandScene() const {
  return _labyrinthService->LoadSceneAsync(_islandService->GetAssetIdFromIsland(TargetId()));
}

Task<Ref<LabyrinthNodesConfiguration>> LabyrinthIslandNodePresenter::GetIslandNodesConfiguration() const {
  return _labyrinthService->LoadLabyrinthNodesAsync(TargetId());
}

void LabyrinthDungeonNodePresenter::VerifyAvailability() {
  // Both active states look alike on a pin.
  View().SetNodeAvailability(GetDungeonState(TargetId()) != DungeonState::Locked);
}

// A finished dungeon is never locked, whatever it requires: 2 stars give Active, 3 give
// ActiveWithAutoComplete. An unfinished one depends on the single dungeon that its requirements
// name, and is open if they name none.
DungeonState LabyrinthDungeonNodePresenter::GetDungeonState(const std::string& dungeonId) const {
  using enum DungeonState;
  const auto dungeon = _dungeonService->CreateOrGet(dungeonId);
  if (const auto& finished = dungeon->DungeonFinished()) {
    return finished->Rating < MaxStarAmount ? Active : ActiveWithAutoComplete;
  }
  const auto& requirements = dungeon->Blueprint().Requirements;
  if (!requirements || requirements->DungeonPlayed.empty()) return Active;
  return _dungeonService->CreateOrGet(requirements->DungeonPlayed)->HasBeenPlayed() ? Active : Locked;
}

void LabyrinthDungeonNodePresenter::OnNodeClick() {
  if (!_labyrinthService->IsLoading()) GoToCombat(TargetId());
}

void LabyrinthDungeonNodePresenter::GoToCombat(const std::string& dungeonId) {
  // The team and the dungeon are in the shared state before the screen is created, so it can find
  // them there from the start.
  _globalStateService->PlayerTeamId = FetchFirstTeamId(*_apiGateway);
  _globalStateService->CurrentDungeonId = dungeonId;
  _uiService->CreateAndShow(UiId::BattlePreparation);
}

}  // namespace Zendra::Vantorra::Game::Screens
