/*
 * Decides which campaign islands can be pressed and opens the level select screen for the chosen
 * one. The presenter hands each view a click callback and then refreshes them all; a refresh asks
 * ShouldIslandBeActive for each island and switches its button and active handler together. In one
 * edition the views also swap their icon and text for children with other names.
 */
#include "screens/main/main_screen_islands.h"

#include <utility>

#include "foundation/core/application.h"
#include "foundation/ui/controls/ui_active_handler.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "services/dungeons/dungeon_service.h"
#include "services/islands/island_service.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

Ref<SceneObject> DirectChild(const SceneObject& parent, std::string_view name) {
  for (const auto& child : parent.Children()) {
    if (child->Name() == name) return child;
  }
  return nullptr;
}

}  // namespace

REGISTER_TYPE(MainScreenIslandView);
REGISTER_TYPE(MainScreenIslandsPresenter);

bool ShouldIslandBeActive(const std::string& islandId, IIslandService& islandService, DungeonService& dungeonService) {
  const auto island = islandService.CreateOrGet(islandId);
  // An island without a blueprint stays closed; one without a required dungeon is open from the
  // start. Otherwise it counts whether that dungeon has been played.
  if (!island->HasBlueprint()) return false;
  const auto& requirement = island->Blueprint().Requirement;
  if (!requirement || requirement->DungeonPlayed.empty()) return true;
  return dungeonService.CreateOrGet(requirement->DungeonPlayed)->HasBeenPlayed();
}

void MainScreenIslandView::Initialize(std::function<void(const std::string&)> onClicked) {
  _click = _button->OnClick.Subscribe([this, onClicked = std::move(onClicked)] { onClicked(_islandId); });
  if (IsSolmaraVersion()) SwitchToSolmaraObjectsIfPresent();
}

void MainScreenIslandView::SetActive(bool value) {
  _button->SetInteractable(value);
  _activeHandler->SetActive(value);
}

bool MainScreenIslandView::IsSolmaraVersion() { return ApplicationSettings::Current().IsVantorraEdition(); }

void MainScreenIslandView::SwitchToSolmaraObjectsIfPresent() {
  for (const auto& [usualName, editionName] : {std::pair{"Icon", "SolmaraIcon"}, {"Text", "SolmaraText"}}) {
    const auto replacement = DirectChild(_button->Owner(), editionName);
    // Without a replacement the usual child stays on, so an island may lack edition art for its
    // icon, its text or both.
    if (!replacement) continue;
    replacement->SetActive(true);
    if (const auto usual = DirectChild(_button->Owner(), usualName)) usual->SetActive(false);
  }
}

void MainScreenIslandsPresenter::Initialize() {
  for (const auto& island : _islands) island->Initialize([this](const std::string& id) { OnIslandClicked(id); });
  Refresh();
}

void MainScreenIslandsPresenter::Refresh() {
  for (const auto& island : _islands) {
    island->SetActive(ShouldIslandBeActive(island->IslandId(), *_islandService, *_dungeonService));
  }
}

void MainScreenIslandsPresenter::OnIslandClicked(const std::string& islandId) {
  // Stored before the screen opens, so that it is there for whatever reads it during creation.
  _globalStateService->CurrentIslandId = islandId;
  _uiService->CreateAndShow(UiId::LevelSelectScreen);
}

}  // namespace Zendra::Vantorra::Game::Screens
