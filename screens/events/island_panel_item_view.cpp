/*
 * Fills an event's banner from its island and leads a tap on it to one of two screens. Setup takes
 * the name, description and picture from the blueprint, shows the time left and decides whether
 * the button works. A tap looks the island up again by the stored id: an event with several
 * dungeons, at least one of them with a token item, opens its level selection, while others go
 * straight to the battle preparation. Both ways write the choice to the global state before they
 * create the screen.
 */
#include "screens/events/island_panel_item_view.h"

#include <algorithm>

#include "foundation/assets/asset_bundle_service.h"
#include "foundation/loaders/bundle_names.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "platform/core/log.h"
#include "screens/events/event_dungeons.h"
#include "screens/preparation/first_team.h"
#include "services/dungeons/dungeon_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/islands/island_service.h"
#include "services/shops/loot_table_service.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(IslandPanelItemView);

void IslandPanelItemView::Setup(const IslandModel& model, bool useButton) {
  const Island& island = model.Blueprint();
  _identifier = island.Id;
  _eventNameText->SetText(island.Name);
  _eventDescriptionText->SetText(island.Description);
  // An event that was announced after the download is still shown, without its picture.
  Guarded([&] {
    _eventImage->SetSprite(_assetBundleService->GetAssetFromBundle<Sprite>(BundleNames::Stem(island.AssetsId),
                                                                           PANEL_SPRITE_ASSET_BUNDLE_NAME, true));
  });
  ShowCountdown(model);

  const bool isUsable = useButton && model.IsEventAvailable();
  _eventButton->SetInteractable(isUsable);
  // The drawable follows the same flag as the button, so an event that is not available lets taps
  // pass even when the caller asked for a button.
  _eventButton->Owner().GetComponent<Drawable>()->SetCatchesPointer(isUsable);
  _click = _eventButton->OnClick.Subscribe([this] { OnButtonClick(_identifier); });
}

void IslandPanelItemView::ShowCountdown(const IslandModel& model) {
  // Either time may be empty. With only an end time, the object and the available icon are on, the
  // locked icon is off and the text tells what remains. If both were present, the text would show
  // the start.
  const auto start = _islandService->GetStartEventRemainingTime(model);
  const auto end = _islandService->GetEventRemainingTime(model);
  _eventMissingSceneObject->SetActive(start || end);
  _availableTimerIcon->SetActive(end.has_value());
  _lockedTimerIcon->SetActive(start.has_value());
  if (start) {
    _eventMissingTimeText->SetText(IIslandService::StartTimeInStringForm(*start));
  } else if (end) {
    _eventMissingTimeText->SetText(IIslandService::RemainingTimeInStringForm(*end));
  }
}

void IslandPanelItemView::OnButtonClick(const std::string& identifier) {
  const auto island = _islandService->CreateOrGet(identifier);
  if (HasLevelsThatPayTokens(*island)) {
    _globalStateService->CurrentIslandId = identifier;
    _uiService->CreateAndShow(UiId::EventLevelSelectionScreen);
    return;
  }
  const auto& dungeonIds = island->Blueprint().MapNodeIds;
  // Fetched before the other two are written, so an exception here leaves the current island and
  // dungeon as they were.
  _globalStateService->PlayerTeamId = FetchFirstTeamId(*_gateway);
  _globalStateService->CurrentIslandId = identifier;
  // An island without map nodes gives an empty id, since front() must not be called on an empty
  // list.
  _globalStateService->CurrentDungeonId = dungeonIds.empty() ? std::string() : dungeonIds.front();
  _uiService->CreateAndShow(UiId::BattlePreparation);
}

bool IslandPanelItemView::HasLevelsThatPayTokens(const IslandModel& island) const {
  const auto dungeons = GetEventDungeons(island.Blueprint(), *_dungeonService);
  // A single dungeon answers no before a loot table is looked up. With more, the search ends at
  // the first one that has a token item.
  return dungeons.size() > 1 && std::ranges::any_of(dungeons, [this](const auto& dungeon) {
           return FindTokenItem(LootTableIdOf(dungeon->Blueprint()), *_lootTableService).has_value();
         });
}

}  // namespace Zendra::Vantorra::Game::Screens
