/*
 * Shows an island's levels chapter by chapter and starts a fight or a quick loot from them.
 * InitializeInternal cuts the island into chapters and fills the cards at once; later a tab only
 * records the chosen chapter, and a single routine plays the change and refills the same cards
 * through ShowChapter. The cards answer through the messenger, not by direct calls, and
 * OnStartLevelClick picks the way from the message. What the next screen needs is handed over in
 * the global state, which has to be written before that screen is created.
 */
#include "screens/level_select/level_select_screen.h"

#include <algorithm>
#include <utility>

#include "foundation/assets/asset_bundle_service.h"
#include "foundation/loaders/bundle_names.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/ui/controls/level_tab.h"
#include "foundation/ui/dialogs/generic_dialog.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "platform/tasks/waits.h"
#include "platform/tween/tween.h"
#include "screens/level_select/chapters.h"
#include "screens/level_select/level_select_item.h"
#include "screens/preparation/first_team.h"
#include "services/dungeons/dungeon_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/islands/island_service.h"
#include "services/resources/resource_service.h"
#include "services/shops/loot_table_service.h"
#include "services/state/combat_settings.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

constexpr float SelectorSeconds = 0.1f;

}  // namespace

REGISTER_TYPE(LevelSelectStateFactory);
REGISTER_TYPE(LevelSelectScreen);

LevelSelectState LevelSelectStateFactory::CreateState() {
  const GlobalStateService& global = *_globalStateService;
  LevelSelectState state = _defaultState;
  // Each id is taken over on its own, so a global state that knows only the island still gets the
  // default chapter and dungeon.
  if (!global.CurrentIslandId.empty()) state.CampaignId = global.CurrentIslandId;
  if (!global.CurrentChapterId.empty()) state.ChapterId = global.CurrentChapterId;
  if (!global.CurrentDungeonId.empty()) state.CurrentDungeonId = global.CurrentDungeonId;
  return state;
}

void LevelSelectScreen::InitializeInternal(LevelSelectState& state) {
  _currentIsland = _islandService->CreateOrGet(state.CampaignId);
  _title->SetText(_currentIsland->Blueprint().Name);
  for (const auto& ids : CutIntoChapters(_currentIsland->Blueprint())) {
    _chapters.push_back(_dungeonService->GetRange(ids));
  }
  // An island without levels gets one empty chapter, so that the lookups of chapter 0 below find
  // something.
  if (_chapters.empty()) _chapters.emplace_back();

  // Cards have to be initialized before ShowChapter hands them their levels and rewards.
  for (const auto& level : _levels) level->Initialize();
  for (int i = 0; i < std::ssize(_levelTabs); ++i) {
    _levelTabs[i]->Set(i, [this](int index) { OnChapterSelected(index); });
    _levelTabs[i]->Owner().SetActive(i < std::ssize(_chapters));
  }
  _indexChapter = GetLatestUnlockChapter();
  _levelTabs.at(_indexChapter)->SetDefault();
  // Called directly, without the tab timelines. It makes the shown chapter equal to the chosen
  // one, so the first Show has no change to play and goes straight to revealing the cards.
  ShowChapter(_indexChapter);

  RegisterCloseButton(_backButton);
  RegisterHomeButton(_homeButton);
  _messages += _messengerService->Subscribe<LevelSelectEventMessage>([this](const auto& m) { OnStartLevelClick(m); });
  _messages += _messengerService->Subscribe<ButtonEventMessage>([this](const auto& m) { OnQuickLootReceived(m); });
}

// Being hidden ends the screen's routines, so each show takes up what they left undone.
void LevelSelectScreen::Show(Transition transitionMode, Callback onDone) {
  UiBase::Show(transitionMode, std::move(onDone));
  StartRoutine(MoveCurrentSelector());
  if (!_chapterAnimations.IsRunning()) _chapterAnimations = StartRoutine(PlayChapterAnimations());
}

void LevelSelectScreen::Terminate() {
  for (const auto& level : _levels) level->Clear();
  for (const auto& tab : _levelTabs) tab->Terminate();
  _messages.Clear();
  UiBase::Terminate();
}

int LevelSelectScreen::GetLatestUnlockChapter() const {
  for (int i = 0; i < std::ssize(_chapters); ++i) {
    // The first chapter with an unplayed level wins: if chapter 0 is done and chapter 1 is not,
    // the result is 1, whatever follows. With nothing left to play the screen opens on chapter 0.
    if (!std::ranges::all_of(_chapters[i], &DungeonModel::HasBeenPlayed)) return i;
  }
  return 0;
}

void LevelSelectScreen::OnChapterSelected(int index) {
  _indexChapter = index;
  State().ChapterId = std::to_string(index);
  StartRoutine(MoveCurrentSelector());
  // A routine that is already running reads _indexChapter again after each change, so a second one
  // is not needed and would fill the same cards in between.
  if (!_chapterAnimations.IsRunning()) _chapterAnimations = StartRoutine(PlayChapterAnimations());
}

Routine LevelSelectScreen::MoveCurrentSelector() {
  // The tabs have their places only after the frame's layout.
  co_await NextFrame();
  // Ends the move to an earlier tab, which would otherwise go on setting the same position.
  // Routines started by quick taps all read _indexChapter after their wait, so they head for the
  // latest tab.
  KillTweens(_currentSelectedTransform);
  TweenAxis(_currentSelectedTransform, &SceneObject::Position, &SceneObject::SetPosition, Axis::X,
            _levelTabs.at(_indexChapter)->Owner().Position().x, SelectorSeconds);
}

// A change plays to its end with the chapter that it began with. Of the chapters that are chosen meanwhile, only
// the last is shown after it.
Routine LevelSelectScreen::PlayChapterAnimations() {
  co_await WaitUntil([this] { return !_transitionDirector->IsPlaying(); });
  while (_shownChapter != _indexChapter) {
    // A copy, because a tap during the timeline changes _indexChapter. If 1 is chosen, and then 2
    // and 3 while 1 comes in, the loop shows 1 and then 3.
    const int chapter = _indexChapter;
    co_await PlayTimeline(_tabOutAnimation);
    ShowChapter(chapter);
    co_await PlayTimeline(_tabInAnimation);
  }
  // The exchange makes the reveal happen once for each ShowChapter; showing the screen again does
  // not replay it.
  if (!std::exchange(_areCardsRevealed, true)) PlayLevelsAnimations();
}

void LevelSelectScreen::PlayLevelsAnimations() {
  for (const auto& level : _levels) {
    // Unused cards are switched off by SetLevels and may never have been given a dungeon, which
    // CheckAndPlayAnimation needs.
    if (level->Owner().IsActiveSelf()) level->CheckAndPlayAnimation();
  }
}

void LevelSelectScreen::ShowChapter(int chapter) {
  // Set before SetLevels, which derives the chapter's pictures from it.
  _shownChapter = chapter;
  _areCardsRevealed = false;
  SetLevels(_chapters.at(_shownChapter));
  SetScrollPosition(_chapters.at(_shownChapter));
}

void LevelSelectScreen::SetLevels(const Dungeons& dungeons) {
  const auto pictures = _assetBundleService->GetAssetFromBundleWithSubAssets<Sprite>(
      BundleNames::Stem(_currentIsland->Blueprint().AssetsId), BACKGROUND_IMAGE_ASSET_BUNDLE_NAME, true);
  // The pictures go ten to a chapter, in order. A bundle without any for this chapter lends it the first chapter's.
  const std::size_t chapterStart = static_cast<std::size_t>(_shownChapter) * LevelsPerChapter;
  // With 25 pictures, chapter 2 starts at 20: its first five cards get pictures 20 to 24 and the
  // others the placeholder. With 15 pictures it starts at 0 again.
  const std::size_t first = chapterStart < pictures.size() ? chapterStart : 0;
  for (std::size_t i = 0; i < _levels.size(); ++i) {
    const bool isUsed = i < dungeons.size() && dungeons[i]->HasBlueprint();
    _levels[i]->Owner().SetActive(isUsed);
    if (!isUsed) continue;
    const auto& dungeon = dungeons[i];
    const std::size_t picture = first + i;
    // Going through the levels in order matters: a level can be locked only if its predecessor is
    // already in _dungeonsStates.
    _levels[i]->SetLevel(ResolveState(*dungeon), dungeon,
                         picture < pictures.size() ? pictures[picture] : _placeholderPicture,
                         GetPossibleResources(dungeon->Blueprint().Rewards.value_or(DungeonRewards())));
  }
}

void LevelSelectScreen::SetScrollPosition(const Dungeons& dungeons) {
  // The index of the first unplayed level, or the number of levels when all are played.
  const auto firstOpen = std::ranges::find_if_not(dungeons, &DungeonModel::HasBeenPlayed) - dungeons.begin();
  // The widths read below are those of the new cards only after a layout, which would otherwise
  // come later in the frame.
  UiRect::Of(Owner()).LayOutNow();
  const UiRect& card = UiRect::Of(_levels.at(0)->Owner());
  // With a leading space of 50, cards of 200, a spacing of 20 and three played levels, x is 50 +
  // 220 * 3 = 710; in a content 2840 wide that is the position 0.25.
  const float x = _emptySceneObjectTransform->Width() + (card.Width() + _rowLayout->Spacing()) * firstOpen;
  // True for the last level, for a finished chapter and for an empty one. Past this check,
  // firstOpen is a valid index into the dungeons.
  const bool isAtEnd = firstOpen + 1 >= std::ssize(dungeons);
  _scrollView->StopMoving();
  _scrollView->SetNormalizedPosition(isAtEnd ? 1 : std::clamp(x / _scrollView->Content()->Width(), 0.0f, 1.0f));
  if (isAtEnd) return;
  // The stars of the last win, and the level that they opened, are to be seen whole.
  if (firstOpen > 0) _scrollView->Reveal(UiRect::Of(_levels.at(firstOpen - 1)->Owner()));
  // Comes second, so that the open level has precedence if both cards do not fit.
  _scrollView->Reveal(UiRect::Of(_levels.at(firstOpen)->Owner()));
}

LevelSelectItemState LevelSelectScreen::ResolveState(const DungeonModel& dungeon) {
  return _dungeonsStates[dungeon.Id()] = GetState(dungeon);
}

// A level whose predecessor has not been on this screen counts as open; the battle preparation has the last word.
LevelSelectItemState LevelSelectScreen::GetState(const DungeonModel& dungeon) const {
  using enum LevelSelectItemState;
  if (const auto& finished = dungeon.DungeonFinished()) {
    // A rating of 3 opens quick loot; a level finished with 2 can only be fought again.
    return finished->Rating >= MAX_STAR_AMOUNT ? ActiveWithAutoComplete : Active;
  }
  const auto& requirements = dungeon.Blueprint().Requirements;
  if (!requirements || !_dungeonsStates.contains(requirements->DungeonPlayed)) return Active;
  // The map tells only whether the predecessor has been shown. Its progress is asked of the model,
  // so it is current even if the map's entry is older.
  return _dungeonService->CreateOrGet(requirements->DungeonPlayed)->HasBeenPlayed() ? Active : Locked;
}

std::vector<Resource> LevelSelectScreen::GetPossibleResources(const DungeonRewards& rewards) const {
  std::vector<Resource> resources;
  if (rewards.SoftCurrencyAmount > 0) resources.push_back(_resourceService->SoftCurrencyResource()->Blueprint());
  if (rewards.PlayerExperience > 0) resources.push_back(_resourceService->PlayerExperienceResource()->Blueprint());
  if (rewards.LootTable) {
    // A table may pay a resource both on every win and once more on the first, but the strip shows what, not how much.
    for (Resource& resource : _lootTableService->GetPossibleLoot(rewards.LootTable->LootTableId)) {
      // Also drops what the two checks above have already added, such as soft currency that is in
      // the table too.
      if (!std::ranges::count(resources, resource.Id, &Resource::Id)) resources.push_back(std::move(resource));
    }
  }
  return resources;
}

void LevelSelectScreen::OnStartLevelClick(const LevelSelectEventMessage& message) {
  // Both conditions are needed: with the toggle off, a level with all its stars is fought like any
  // other.
  if (message.IsAutoComplete && message.State == LevelSelectItemState::ActiveWithAutoComplete) {
    return QuickLoot(*message.Dungeon);
  }
  if (message.IsAutoComplete) {
    auto& autoCombat = _globalStateService->AutoCombatModel;
    // The model may not exist yet. A fight without auto-complete leaves an existing one, and its
    // input mode, untouched.
    if (!autoCombat) autoCombat = std::make_shared<AutoCombatModel>();
    autoCombat->SetInputMode(PlayerInputMode::Auto);
  }
  GoToCombat(*message.Dungeon);
}

void LevelSelectScreen::GoToCombat(const Dungeon& dungeon) {
  _globalStateService->PlayerTeamId = FetchFirstTeamId(*_gateway);
  _globalStateService->CurrentDungeonId = dungeon.Id;
  _uiService->CreateAndShow(UiId::BattlePreparation);
}

void LevelSelectScreen::QuickLoot(const Dungeon& dungeon) {
  // Checks the price at the moment of looting, and ends without a dialog if it cannot be paid. A
  // level without a cost passes.
  if (dungeon.Cost && !_resourceService->CanWithdraw(dungeon.Cost->ResourceId, dungeon.Cost->ResourceAmount)) return;
  _globalStateService->CurrentDungeonId = dungeon.Id;
  const LootResults results = _dungeonService->QuickLoot(dungeon.Id);
  // Applied before the dialog opens, so the balances do not depend on the player confirming it.
  _resourceService->UpdateWithResults(results.AffectedResources, AnalyticsEventSource::LevelComplete);
  if (!results.Rewards->empty()) TemporaryQuickLootDialog(*results.Rewards);
}

void LevelSelectScreen::TemporaryQuickLootDialog(const std::vector<ResourceQuantity>& rewards) {
  std::string text;
  for (const auto& reward : rewards) {
    const auto resource = _resourceService->CreateOrGet(reward.ResourceId);
    // One line for each reward, such as "Received Gold = 50".
    text += fmt::format("Received {0} = {1}\n", resource->Blueprint().Name, reward.Quantity);
  }
  _quickLootDialog = _uiService->CreateAndShow<GenericDialog>(UiId::GenericDialog);
  _quickLootDialog->Initialize(text, {{"Ok", QUICK_LOOT_CONFIRM}});
}

void LevelSelectScreen::OnQuickLootReceived(const ButtonEventMessage& message) {
  // Other buttons send this message too, so the id is compared first. The member is already empty
  // when Close runs.
  if (message.Id == QUICK_LOOT_CONFIRM) _uiService->Close(std::exchange(_quickLootDialog, nullptr));
}

}  // namespace Zendra::Vantorra::Game::Screens
