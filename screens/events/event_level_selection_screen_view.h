/*
 * Declares the event's level screen and the base that works out which of its levels are open. The
 * base remembers each resolved state by dungeon id, and the screen asks it once per level while
 * building the markers. From then on the screen works with its own markers, the chosen level's id,
 * the characters it requires and a local copy of the player's combatants. Those last three must
 * agree with the requirement views whenever the battle button is updated.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ui/controls/progress_bars.h"
#include "screens/events/event_level_requirement_view.h"
#include "screens/events/event_level_view.h"
#include "screens/level_select/level_select_screen.h"

namespace Zendra::Vantorra {
struct EntryRequirements;
}

namespace Zendra::Vantorra::Game {
class ISceneService;
class ResourceCostView;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// A screen of levels that open one after the other, whatever their ratings.
class LevelSelectBase : public UiBaseOf<LevelSelectState> {
 protected:
  /// Only a required level that was resolved before can lock this one.
  LevelSelectItemState ResolveState(const DungeonModel& dungeon);

  Injected<DungeonService> _dungeonService;

 private:
  // Keyed by dungeon id. An id that is absent has not been resolved and does not lock a level that
  // requires it.
  std::map<std::string, LevelSelectItemState> _dungeonsStates;

  BOOST_DESCRIBE_CLASS(LevelSelectBase, (UiBase), (), (), ())
};

/// The levels of one event on a rope. Its battles need no preparation: they are fought by the heroes that they ask for.
class EventLevelSelectionScreenView final : public LevelSelectBase {
 public:
  static constexpr const char* ISLAND_BANNER_BUNDLE_NAME = "Level_Select_Banner";
  static constexpr float SCROLL_ANIMATION_TIME = 0.2f;

  // Also refreshes the token progress, so the bar is brought up to date whenever the screen is
  // shown and not only when it is created.
  void Show(Transition transitionMode = {}, Callback onDone = {}) override;
  void Terminate() override;

 private:
  void InitializeInternal(LevelSelectState& state) override;
  // Chooses the scroll indicators anew from the markers' current places, so nothing else has to
  // report a scroll.
  void OnLateUpdate() override;

  void BindButtons();
  void SetHeader();
  void ShowDescription(bool isShown);
  void SetAllDungeons();
  void SetTokenProgress();
  void SetRope();
  void SetInitialScrollPosition();
  void OnScrollIndicatorClick(const Image& indicator);

  void SetSelectedDungeon(const std::string& dungeonId);
  std::vector<Guid> GetRequiredHeroes(const EntryRequirements& requirements) const;
  void SetHeroes(const DungeonModel& dungeon);
  void OnRecordChanged(const PlayerCombatant& record);
  bool CheckBattleCondition() const;
  void UpdateBattleButton();
  void GoToBattle();

  Ref<Button> _backButton;
  Ref<Button> _homeButton;

  Ref<SceneObject> _mainHeader;
  Ref<Image> _mainHeaderImage;
  Ref<Label> _headerNameText;
  Ref<Button> _headerInfoButton;
  Ref<SceneObject> _remainingTime;
  Ref<Label> _remainingTimeText;
  Ref<Image> _progressBarImage;
  Ref<DefaultProgressBar> _progressBar;
  Ref<SceneObject> _descriptionHeader;
  Ref<Image> _descriptionHeaderImage;
  Ref<Label> _headerDescriptionText;
  Ref<Button> _headerBackButton;

  Ref<Label> _dungeonNameText;
  Ref<SceneObject> _requiredHeroes;
  // Its size limits how many required heroes a level can have: with more heroes than views, the
  // battle button stays disabled.
  std::vector<Ref<EventLevelSelectionRequirementView>> _eventLevelRequirement;
  Ref<Button> _battleButton;
  /// Only informs: it is the server that refuses a battle which cannot be paid.
  Ref<ResourceCostView> _dungeonCostView;
  // Active exactly when the battle button is not interactable; UpdateBattleButton sets both
  // together.
  Ref<SceneObject> _battleButtonBlocker;

  Ref<ScrollView> _scrollView;
  Ref<EventLevelView> _dungeonShowerTemplate;
  Ref<UiRect> _dungeonShowerParent;
  Ref<UiRect> _ropeIndicator;
  Ref<Button> _scrollIndicatorButtonLeft;
  Ref<Image> _scrollIndicatorImageLeft;
  Ref<Button> _scrollIndicatorButtonRight;
  Ref<Image> _scrollIndicatorImageRight;
  /// An indicator leads either to the first level or to the newest.
  std::shared_ptr<Sprite> _headerScrollIndicator;
  // Has to differ from the header sprite, because a click tells the two goals apart by comparing
  // sprites.
  std::shared_ptr<Sprite> _targetScrollIndicator;

  Injected<IUiService> _uiService;
  Injected<ISceneService> _sceneService;
  Injected<IAssetBundleService> _assetBundleService;
  Injected<IGameResourcesIconLoader> _iconLoader;
  Injected<ICharacterService> _characterService;
  Injected<IIslandService> _islandService;
  Injected<IResourceService> _resourceService;
  Injected<GlobalStateService> _globalStateService;
  Injected<ApiGatewayClient> _gateway;

  // Pairs a view with its level's id, which the view itself does not hold.
  struct Marker {
    std::string DungeonId;
    Ref<EventLevelView> View;
  };

  std::shared_ptr<IslandModel> _currentIsland;
  // Fetched once at initialization and then kept current by OnRecordChanged.
  std::vector<PlayerCombatant> _combatants;
  std::vector<Marker> _dungeonViews;
  /// The last marker that can be chosen; none when all are locked.
  Marker _newest;
  // The newest level's place as a fraction of the content, to which the target indicator scrolls
  // back.
  float _initialScrollPosition = 0;
  // Empty until a level is selected, which alone is enough to block the battle.
  std::string _currentDungeonId;
  // Character ids, not the ids of the player's records; GoToBattle translates them.
  std::vector<Guid> _currentCharacters;
  Subscriptions _subscriptions;

  BOOST_DESCRIBE_CLASS(EventLevelSelectionScreenView, (LevelSelectBase), (), (),
                       (_backButton, _homeButton, _mainHeader, _mainHeaderImage, _headerNameText, _headerInfoButton,
                        _remainingTime, _remainingTimeText, _progressBarImage, _progressBar, _descriptionHeader,
                        _descriptionHeaderImage, _headerDescriptionText, _headerBackButton, _dungeonNameText,
                        _requiredHeroes, _eventLevelRequirement, _battleButton, _dungeonCostView, _battleButtonBlocker,
                        _scrollView, _dungeonShowerTemplate, _dungeonShowerParent, _ropeIndicator,
                        _scrollIndicatorButtonLeft, _scrollIndicatorImageLeft, _scrollIndicatorButtonRight,
                        _scrollIndicatorImageRight, _headerScrollIndicator, _targetScrollIndicator))
};

}  // namespace Zendra::Vantorra::Game::Screens
