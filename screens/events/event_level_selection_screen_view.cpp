/*
 * Runs the level screen of one event, from the row of markers to the start of a battle.
 * Initialization loads the island and the player's combatants, builds the markers in chapter order
 * and selects the newest open level. Selecting a level hands its required heroes to the
 * requirement views, whose looks then decide whether the battle button works. A changed hero
 * record comes back through OnRecordChanged and updates both the local list of combatants and the
 * button. GoToBattle turns the same heroes into the team and loads the combat scene.
 */
#include "screens/events/event_level_selection_screen_view.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "commons/collections/lists.h"
#include "foundation/assets/asset_bundle_service.h"
#include "foundation/core/log.h"
#include "foundation/loaders/built_in_loaders.h"
#include "foundation/loaders/bundle_names.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/scenes/scene_service.h"
#include "foundation/ui/ui_service.h"
#include "foundation/widgets/resource_view.h"
#include "platform/assets/register_type.h"
#include "platform/core/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets/scroll_view.h"
#include "screens/events/event_dungeons.h"
#include "screens/heroes/hero_presentation.h"
#include "screens/preparation/first_team.h"
#include "services/characters/character_service.h"
#include "services/dungeons/dungeon_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/gateway/player_clients.h"
#include "services/islands/island_service.h"
#include "services/resources/resource_service.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(EventLevelSelectionScreenView);

// A level that has been played counts as completed whatever it requires. Otherwise it is open
// unless its required level is known and not yet completed. If level 1 has been played, and 2
// requires 1 and 3 requires 2, they resolve to ActiveWithAutoComplete, Active and Locked. The
// result is stored for the levels that follow, so the calls have to go in the order of the levels.
LevelSelectItemState LevelSelectBase::ResolveState(const DungeonModel& dungeon) {
  using enum LevelSelectItemState;
  const auto& requirements = dungeon.Blueprint().Requirements;
  const auto required = requirements ? _dungeonsStates.find(requirements->DungeonPlayed) : _dungeonsStates.end();
  const bool isOpen = required == _dungeonsStates.end() || required->second == ActiveWithAutoComplete;
  return _dungeonsStates[dungeon.Id()] = dungeon.HasBeenPlayed() ? ActiveWithAutoComplete : isOpen ? Active : Locked;
}

void EventLevelSelectionScreenView::InitializeInternal(LevelSelectState& state) {
  _currentIsland = _islandService->CreateOrGet(state.CampaignId);
  _combatants = _gateway->PlayerCombatantsClient().GetPlayerCombatants();
  BindButtons();
  SetHeader();
  SetAllDungeons();
  _ropeIndicator->Owner().SetActive(static_cast<bool>(_newest.View));
  _requiredHeroes->SetActive(false);
  _dungeonCostView->Owner().SetActive(false);
  // No level is chosen yet, so this disables the button, and it stays disabled if every level is
  // locked and the method returns below.
  UpdateBattleButton();
  if (!_newest.View) return;

  SetSelectedDungeon(_newest.DungeonId);
  // The rope and the scroll position are computed from the markers' places, which are settled only
  // by this layout.
  UiRect::Of(Owner()).LayOutNow();
  SetRope();
  SetInitialScrollPosition();
}

// The hero screen above may have spent the tokens.
void EventLevelSelectionScreenView::Show(Transition transitionMode, Callback onDone) {
  UiBase::Show(transitionMode, std::move(onDone));
  SetTokenProgress();
}

void EventLevelSelectionScreenView::Terminate() {
  for (const auto& view : _eventLevelRequirement) view->Terminate();
  _subscriptions.Clear();
  UiBase::Terminate();
}

void EventLevelSelectionScreenView::BindButtons() {
  RegisterCloseButton(_backButton);
  RegisterHomeButton(_homeButton);
  // Everything bound here lives in _subscriptions, which Terminate clears, so no handler keeps a
  // pointer to this screen after that.
  const auto bind = [this](const Ref<Button>& button, std::function<void()> action) {
    _subscriptions += button->OnClick.Subscribe(std::move(action));
  };
  bind(_scrollIndicatorButtonLeft, [this] { OnScrollIndicatorClick(*_scrollIndicatorImageLeft); });
  bind(_scrollIndicatorButtonRight, [this] { OnScrollIndicatorClick(*_scrollIndicatorImageRight); });
  bind(_battleButton, [this] { GoToBattle(); });
  bind(_headerInfoButton, [this] { ShowDescription(true); });
  bind(_headerBackButton, [this] { ShowDescription(false); });
  for (const auto& view : _eventLevelRequirement) {
    _subscriptions += view->OnRecordChanged.Subscribe([this](const auto& record) { OnRecordChanged(record); });
  }
}

void EventLevelSelectionScreenView::SetHeader() {
  const Island& island = _currentIsland->Blueprint();
  _headerNameText->SetText(island.Name);
  _headerDescriptionText->SetText(island.Description);
  Guarded([&] {
    const auto banner = _assetBundleService->GetAssetFromBundle<Sprite>(BundleNames::Stem(island.AssetsId),
                                                                        ISLAND_BANNER_BUNDLE_NAME, true);
    _mainHeaderImage->SetSprite(banner);
    _descriptionHeaderImage->SetSprite(banner);
  });

  const auto time = _islandService->GetEventRemainingTime(*_currentIsland);
  _remainingTime->SetActive(time.has_value());
  if (time) _remainingTimeText->SetText(IIslandService::RemainingTimeInStringForm(*time));
  ShowDescription(false);
}

void EventLevelSelectionScreenView::ShowDescription(bool isShown) {
  _mainHeader->SetActive(!isShown);
  _descriptionHeader->SetActive(isShown);
}

void EventLevelSelectionScreenView::SetAllDungeons() {
  for (const auto& dungeon : GetEventDungeons(_currentIsland->Blueprint(), *_dungeonService)) {
    // Locked levels are counted too, so a number is the level's place in the whole row and not
    // among the open ones.
    const int number = std::ssize(_dungeonViews) + 1;
    const bool isOpen = ResolveState(*dungeon) != LevelSelectItemState::Locked;
    const auto view = Instantiate(_dungeonShowerTemplate, &_dungeonShowerParent->Owner());
    view->Owner().SetName(fmt::format("Marker{}", number));
    view->SetIndicator(isOpen ? std::optional(number) : std::nullopt);
    view->SetReward(LootTableIdOf(dungeon->Blueprint()), dungeon->HasBeenPlayed());
    view->SelectDungeon(false);
    // The id is captured by value, since the handler outlives the loop's dungeon.
    _subscriptions += view->DungeonButton().OnClick.Subscribe([this, id = dungeon->Id()] { SetSelectedDungeon(id); });
    _dungeonViews.push_back({dungeon->Id(), view});
    // Overwritten by each open level, so the last one in the row remains. It is a copy and stays
    // valid when the vector grows.
    if (isOpen) _newest = _dungeonViews.back();
  }
}

// The event's hero is found through its reward: the first marker that pays a token names the
// resource, and the hero whose token it is supplies the icon and the progress. If either is
// missing, the bar is left as it was. SetAllDungeons must have run, because SetReward is what
// gives a marker its item.
void EventLevelSelectionScreenView::SetTokenProgress() {
  const Marker* paying =
      FindFirst(_dungeonViews, [](const Marker& marker) { return marker.View->CurrentLootTableItem().has_value(); });
  if (!paying) return;
  const std::string& tokenId = paying->View->CurrentLootTableItem()->ResourceId;
  const auto heroes = _characterService->GetHeroes();
  const auto* hero =
      FindFirst(heroes, [&](const auto& each) { return each->Blueprint().HeroAttributes->TokenResourceId == tokenId; });
  if (!hero) return;

  _progressBarImage->SetSprite(_iconLoader->Load(TokensOf(**hero, *_resourceService)->Blueprint().IconAssetPath));
  ShowTokenProgress(*_progressBar, **hero, *_resourceService, *_characterService);
}

// The rope starts at the first level's indicator and is as wide as the distance between the first
// and last markers: local x 100 and 700 give 600, and a single level gives 0. There must be at
// least one marker, which the caller ensures by checking _newest.
void EventLevelSelectionScreenView::SetRope() {
  const EventLevelView& first = *_dungeonViews.front().View;
  const EventLevelView& last = *_dungeonViews.back().View;
  _ropeIndicator->Owner().SetPosition(first.DungeonIndicatorUiRect().Owner().Position());
  _ropeIndicator->SetWidth(std::abs(last.Owner().LocalPosition().x - first.Owner().LocalPosition().x));
}

// Places the newest level's marker as a fraction of the content width. With the row starting at 50
// and 950 wide, the content is 1000, and a marker at x 550 with width 100 gives (550 - 50 + 50) /
// 1000 = 0.55. The content gets its width before the position is set, as the fraction refers to
// that width. The result is kept for the scroll indicator.
void EventLevelSelectionScreenView::SetInitialScrollPosition() {
  const float rowStart = _dungeonShowerParent->AnchoredPosition().x;
  const float contentWidth = rowStart + _dungeonShowerParent->ContentWidth();
  _scrollView->Content()->SetWidth(contentWidth);
  SceneObject& marker = _newest.View->Owner();
  _initialScrollPosition = (marker.LocalPosition().x - rowStart + UiRect::Of(marker).Width() / 2) / contentWidth;
  _scrollView->SetNormalizedPosition(_initialScrollPosition);
}

void EventLevelSelectionScreenView::OnLateUpdate() {
  // A map's camera may have turned the canvas, so sides are told apart in the screen's own space.
  const auto xOf = [this](const Component& part) { return Owner().WorldToLocal(part.Owner().Position()).x; };
  Ref<Image> shown;
  const auto pointTo = [&](const Marker& marker, const std::shared_ptr<Sprite>& sprite) {
    // A marker counts as out of view once it lies beyond the indicator button on that side.
    // Between the two buttons neither line applies and no indicator is chosen.
    if (xOf(*marker.View) < xOf(*_scrollIndicatorButtonLeft)) shown = _scrollIndicatorImageLeft;
    if (xOf(*marker.View) > xOf(*_scrollIndicatorButtonRight)) shown = _scrollIndicatorImageRight;
    if (shown && shown->GetSprite() != sprite) shown->SetSprite(sprite);
  };
  if (_newest.View) {
    pointTo(_newest, _targetScrollIndicator);
    // The newest level takes precedence, and the way back to the first is offered only while the
    // newest is in view.
    if (!shown) pointTo(_dungeonViews.front(), _headerScrollIndicator);
  }
  _scrollIndicatorButtonLeft->Owner().SetActive(shown == _scrollIndicatorImageLeft);
  _scrollIndicatorButtonRight->Owner().SetActive(shown == _scrollIndicatorImageRight);
}

void EventLevelSelectionScreenView::OnScrollIndicatorClick(const Image& indicator) {
  // The sprite that OnLateUpdate put on the indicator tells where it leads: the target sprite to
  // the newest level, the other to the start of the row.
  const float goal = indicator.GetSprite() == _targetScrollIndicator ? _initialScrollPosition : 0;
  _scrollView->StopMoving();
  // A tween from an earlier click would go on writing the same position as the new one.
  KillTweens(_scrollView);
  TweenProperty(_scrollView, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, goal,
                SCROLL_ANIMATION_TIME);
}

void EventLevelSelectionScreenView::SetSelectedDungeon(const std::string& dungeonId) {
  _currentDungeonId = dungeonId;
  for (const Marker& marker : _dungeonViews) marker.View->SelectDungeon(marker.DungeonId == dungeonId);
  const auto dungeon = _dungeonService->CreateOrGet(dungeonId);
  _dungeonNameText->SetText(dungeon->Blueprint().Name);
  const auto& cost = dungeon->Blueprint().Cost;
  _dungeonCostView->Owner().SetActive(cost.has_value());
  if (cost) _dungeonCostView->Set(_resourceService->CreateOrGet(cost->ResourceId), cost->ResourceAmount);
  // The heroes go first, because the button's state depends on the requirement views that this
  // call sets up.
  SetHeroes(*dungeon);
  UpdateBattleButton();
}

// Each tag in turn adds the heroes who carry it, so one matching tag is enough, and the list
// follows the order of the tags. Without tags it is empty.
std::vector<Guid> EventLevelSelectionScreenView::GetRequiredHeroes(const EntryRequirements& requirements) const {
  std::vector<Guid> heroIds;
  for (const std::string& tag : requirements.AllRequiredTagsForAllHeroes) {
    for (const auto& character : _characterService->GetAll()) {
      if (Contains(character->Blueprint().Tags, tag)) heroIds.push_back(character->Id());
    }
  }
  return heroIds;
}

void EventLevelSelectionScreenView::SetHeroes(const DungeonModel& dungeon) {
  // A level without requirements keeps these defaults, which go through the same path below.
  EntryRequirements requirements;
  if (dungeon.Requirements()) requirements = dungeon.Requirements()->Blueprint().value_or(EntryRequirements());
  _currentCharacters = GetRequiredHeroes(requirements);
  if (_currentCharacters.size() > _eventLevelRequirement.size()) Log::Instance().Error("More than 4 characters found!");

  _requiredHeroes->SetActive(!_currentCharacters.empty());
  for (std::size_t i = 0; i < _eventLevelRequirement.size(); ++i) {
    // Views beyond the list get no hero and hide themselves: with two heroes and four views, the
    // last two are hidden and count as filled.
    const auto heroId = i < _currentCharacters.size() ? std::optional(_currentCharacters[i]) : std::nullopt;
    _eventLevelRequirement[i]->Setup(heroId, requirements.MinimumHeroLevel, requirements.MinimumHeroStars, _combatants);
  }
}

void EventLevelSelectionScreenView::OnRecordChanged(const PlayerCombatant& record) {
  // The local list has to stay current, as the next selected level is checked against it and
  // GoToBattle takes the fighters from it. A hero gained while the screen is open has no entry yet
  // and is appended.
  const auto known = std::ranges::find(_combatants, record.Id, &PlayerCombatant::Id);
  if (known == _combatants.end()) {
    _combatants.push_back(record);
  } else {
    *known = record;
  }
  UpdateBattleButton();
}

// A level must be chosen, its heroes must all have found a view, and every view must be satisfied.
// The second condition matters because a hero without a view would otherwise go unchecked. A level
// that asks for no heroes passes, since hidden views count as filled.
bool EventLevelSelectionScreenView::CheckBattleCondition() const {
  return !_currentDungeonId.empty() && _currentCharacters.size() <= _eventLevelRequirement.size() &&
         std::ranges::all_of(_eventLevelRequirement, [](const auto& view) { return view->IsRequirementFilled(); });
}

void EventLevelSelectionScreenView::UpdateBattleButton() {
  const bool mayFight = CheckBattleCondition();
  _battleButton->SetInteractable(mayFight);
  _battleButtonBlocker->SetActive(!mayFight);
}

void EventLevelSelectionScreenView::GoToBattle() {
  const Guid teamId = FetchFirstTeamId(*_gateway);
  std::vector<Guid> fighters;
  for (const PlayerCombatant& combatant : _combatants) {
    // Requirements name characters while a team is made of the player's own records, so the match
    // is by CharacterId and the record's Id is collected.
    if (Contains(_currentCharacters, combatant.CharacterId)) fighters.push_back(combatant.Id);
  }
  // The team service is not told, so the next battle preparation brings the player's own team back.
  if (!fighters.empty()) _gateway->PlayerTeamClient().SetCombatants(teamId, fighters);

  // The choice is written to the global state before the combat scene is requested.
  _globalStateService->CurrentIslandId = _currentIsland->Id();
  _globalStateService->CurrentDungeonId = _currentDungeonId;
  _globalStateService->PlayerTeamId = teamId;
  _uiService->CreateAndShow(UiId::LoadingOverlay);
  _sceneService->LoadScene(SceneNames::GetCorrectCombatScene());
  _uiService->CloseAllExceptCurrent();
}

}  // namespace Zendra::Vantorra::Game::Screens
