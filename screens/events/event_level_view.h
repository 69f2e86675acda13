#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/namespaces.h"
#include "platform/container/injected.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "rules/loot/loot_table.h"

namespace Zendra::Vantorra::Game {
class IGameResourcesIconLoader;
class LootTableService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// The marker of one level on an event's rope, with the tokens that it pays.
class EventLevelView final : public Component {
 public:
  /// Without a number the level is locked.
  void SetIndicator(std::optional<int> number);
  /// Shows what the next win pays, which for a level not yet won includes what only the first win pays.
  void SetReward(const std::string& lootTableId, bool isWon);
  void SelectDungeon(bool isSelected) { _dungeonSelectedIndicator->SetActive(isSelected && IsInteractable()); }

  bool IsInteractable() const { return _dungeonIndicatorButton->IsInteractable(); }
  const std::optional<LootTableItem>& CurrentLootTableItem() const { return _currentLootTableItem; }
  Button& DungeonButton() const { return *_dungeonIndicatorButton; }
  UiRect& DungeonIndicatorUiRect() const { return _dungeonIndicatorImage->Area(); }

 private:
  Ref<Image> _dungeonIndicatorImage;
  std::shared_ptr<Sprite> _dungeonIndicatorLocked;
  std::shared_ptr<Sprite> _dungeonIndicatorUnlocked;
  Ref<Label> _dungeonIndicatorText;
  Ref<Button> _dungeonIndicatorButton;
  Ref<SceneObject> _dungeonSelectedIndicator;
  Ref<SceneObject> _dungeonReward;
  Ref<Image> _dungeonRewardImage;
  Ref<Label> _dungeonRewardText;

  Injected<IGameResourcesIconLoader> _iconLoader;
  Injected<LootTableService> _lootTableService;
  std::optional<LootTableItem> _currentLootTableItem;

  BOOST_DESCRIBE_CLASS(EventLevelView, (Component), (), (),
                       (_dungeonIndicatorImage, _dungeonIndicatorLocked, _dungeonIndicatorUnlocked,
                        _dungeonIndicatorText, _dungeonIndicatorButton, _dungeonSelectedIndicator, _dungeonReward,
                        _dungeonRewardImage, _dungeonRewardText))
};

}  // namespace Zendra::Vantorra::Game::Screens
