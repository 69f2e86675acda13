/*
 * Draws one level's marker: its number or lock, and the token reward of its loot table. The token
 * item found by SetReward is kept, so that the screen can later read which token the event pays.
 */
#include "screens/events/event_level_view.h"

#include "foundation/loaders/built_in_loaders.h"
#include "platform/assets/register_type.h"
#include "rules/economy/resource.h"
#include "screens/events/event_dungeons.h"
#include "services/shops/loot_table_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(EventLevelView);

void EventLevelView::SetIndicator(std::optional<int> number) {
  _dungeonIndicatorImage->SetSprite(number ? _dungeonIndicatorUnlocked : _dungeonIndicatorLocked);
  _dungeonIndicatorText->SetText(number ? std::to_string(*number) : std::string());
  // This also governs the highlight, since SelectDungeon ignores a marker whose button is not
  // interactable.
  _dungeonIndicatorButton->SetInteractable(number.has_value());
}

void EventLevelView::SetReward(const std::string& lootTableId, bool isWon) {
  _currentLootTableItem = FindTokenItem(lootTableId, *_lootTableService);
  _dungeonReward->SetActive(_currentLootTableItem.has_value());
  if (!_currentLootTableItem) return;

  _dungeonRewardText->SetText(
      NextWinText(*_lootTableService->Get(lootTableId), _currentLootTableItem->ResourceId, isWon));
  // The loot table item supplies only the resource's id here, so the icon is taken from the
  // possible loot with the same id.
  for (const Resource& resource : _lootTableService->GetPossibleLoot(lootTableId)) {
    if (resource.Id != _currentLootTableItem->ResourceId) continue;
    _dungeonRewardImage->SetSprite(_iconLoader->Load(resource.IconAssetPath));
  }
}

}  // namespace Zendra::Vantorra::Game::Screens
