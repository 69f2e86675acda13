/*
 * Declares the campaign level screen, the state it opens with and the factory that builds this
 * state from the global one. The screen owns a fixed set of cards and tabs and reuses them for
 * each chapter, so what differs between chapters lives in _chapters and in the two chapter
 * indices. One routine at a time carries the cards from the shown chapter to the chosen one, and
 * messages from the cards lead on to a fight or to quick loot.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/messaging/messages.h"
#include "foundation/ui/ui_base.h"
#include "platform/container/injected.h"
#include "platform/ui/label.h"
#include "platform/ui/layout/layout_groups.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widgets/scroll_view.h"

namespace Zendra::Vantorra {
struct DungeonRewards;
struct Resource;
struct ResourceQuantity;
}  // namespace Zendra::Vantorra

namespace Zendra::Vantorra::Game {
class ApiGatewayClient;
class DungeonModel;
class DungeonService;
class GenericDialog;
class IAssetBundleService;
class IIslandService;
class IMessengerService;
class IResourceService;
class IslandModel;
class IUiService;
class LevelTab;
class LootTableService;
struct GlobalStateService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

class LevelSelectItem;

struct LevelSelectState : UiState {
  /// The island.
  std::string CampaignId;
  // Once a tab is chosen, the index of its chapter as text, counted from 0: the third tab gives
  // "2".
  std::string ChapterId;
  std::string CurrentDungeonId;
};
BOOST_DESCRIBE_STRUCT(LevelSelectState, (UiState), (CampaignId, ChapterId, CurrentDungeonId))

class LevelSelectStateFactory final : public UiStateFactoryOf<LevelSelectState> {
  LevelSelectState CreateState() override;

  /// Fills in what the global state leaves empty.
  LevelSelectState _defaultState;
  Injected<GlobalStateService> _globalStateService;

  BOOST_DESCRIBE_CLASS(LevelSelectStateFactory, (UiStateFactory), (), (), (_defaultState))
};

/// The levels of one campaign island, a chapter at a time. From here a level is fought, or looted at once.
class LevelSelectScreen final : public UiBaseOf<LevelSelectState> {
 public:
  // The rating from which a level can be looted without a fight.
  static constexpr int MAX_STAR_AMOUNT = 3;
  // The name under which the pictures are asked of the island's own bundle.
  static constexpr const char* BACKGROUND_IMAGE_ASSET_BUNDLE_NAME = "Level_Select_Background";
  // Links the dialog's button to OnQuickLootReceived, which closes the dialog on this id alone.
  static constexpr const char* QUICK_LOOT_CONFIRM = "LevelSelect_QuickLoot";

  void Show(Transition transitionMode = {}, Callback onDone = {}) override;
  void Terminate() override;

 private:
  using Dungeons = std::vector<std::shared_ptr<DungeonModel>>;

  void InitializeInternal(LevelSelectState& state) override;

  // The index of the chapter to open with; always valid, as _chapters is never empty by then.
  int GetLatestUnlockChapter() const;
  void OnChapterSelected(int index);
  // Waits a frame before it reads the tab's place, so the selector does not move within the call.
  Routine MoveCurrentSelector();
  Routine PlayChapterAnimations();
  void PlayLevelsAnimations();
  // Swaps the cards without any animation, and marks them as not yet revealed.
  void ShowChapter(int chapter);
  void SetLevels(const Dungeons& dungeons);
  // Relies on SetLevels having run for the same dungeons, as it measures and reveals the cards by
  // index.
  void SetScrollPosition(const Dungeons& dungeons);
  /// Remembers the answer, for the levels that follow this one.
  LevelSelectItemState ResolveState(const DungeonModel& dungeon);
  // Reads the remembered states but does not add to them; ResolveState does that.
  LevelSelectItemState GetState(const DungeonModel& dungeon) const;
  std::vector<Resource> GetPossibleResources(const DungeonRewards& rewards) const;

  void OnStartLevelClick(const LevelSelectEventMessage& message);
  void GoToCombat(const Dungeon& dungeon);
  void QuickLoot(const Dungeon& dungeon);
  void TemporaryQuickLootDialog(const std::vector<ResourceQuantity>& rewards);
  void OnQuickLootReceived(const ButtonEventMessage& message);

  Ref<Label> _title;
  // Levels of a chapter beyond the number of cards are not shown, and cards beyond the number of
  // levels are switched off.
  std::vector<Ref<LevelSelectItem>> _levels;
  // For cards that the bundle has no picture for.
  std::shared_ptr<Sprite> _placeholderPicture;
  std::vector<Ref<LevelTab>> _levelTabs;
  /// Follows the chosen tab.
  Ref<SceneObject> _currentSelectedTransform;
  Ref<ScrollView> _scrollView;
  // Its spacing is part of the distance that SetScrollPosition works out.
  Ref<RowLayout> _rowLayout;
  /// Leads the row of cards.
  Ref<UiRect> _emptySceneObjectTransform;
  std::shared_ptr<TimelineAsset> _tabInAnimation;
  std::shared_ptr<TimelineAsset> _tabOutAnimation;
  Ref<Button> _backButton;
  Ref<Button> _homeButton;

  Injected<IUiService> _uiService;
  Injected<IMessengerService> _messengerService;
  Injected<IResourceService> _resourceService;
  Injected<IIslandService> _islandService;
  Injected<DungeonService> _dungeonService;
  Injected<LootTableService> _lootTableService;
  Injected<GlobalStateService> _globalStateService;
  Injected<IAssetBundleService> _assetBundleService;
  Injected<ApiGatewayClient> _gateway;

  std::shared_ptr<IslandModel> _currentIsland;
  // In the island's order, and with at least one entry after initialization, even if that entry is
  // empty.
  std::vector<Dungeons> _chapters;
  /// The chapter that was chosen last, and the one that the cards show; they differ while the cards are changing.
  int _indexChapter = 0;
  int _shownChapter = 0;
  // Whether the stars and unlocks of the shown chapter have been played.
  bool _areCardsRevealed = false;
  // Kept so that Show and OnChapterSelected can tell whether a change is still under way.
  RunningRoutine _chapterAnimations;
  /// Of every level that this screen has shown.
  std::map<std::string, LevelSelectItemState> _dungeonsStates;
  // Set while the quick loot dialog is open, so that its button can close it.
  Ref<GenericDialog> _quickLootDialog;
  Subscriptions _messages;

  BOOST_DESCRIBE_CLASS(LevelSelectScreen, (UiBase), (), (),
                       (_title, _levels, _placeholderPicture, _levelTabs, _currentSelectedTransform, _scrollView,
                        _rowLayout, _emptySceneObjectTransform, _tabInAnimation, _tabOutAnimation, _backButton,
                        _homeButton))
};

}  // namespace Zendra::Vantorra::Game::Screens
