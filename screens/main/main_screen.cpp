/*
 * Builds the hub screen and decides whether the list of levels opens over it. The state factory
 * looks for a dungeon and an island in the global state and, if both are set, asks for the level
 * select screen. Initialization binds profile, islands and buttons first and then weighs that wish
 * against events and FTUE steps. Feature buttons go through one Bind, so a feature that is not
 * unlocked answers with a text. The subscriptions to the labyrinth and the settings dialog end in
 * Terminate.
 */
#include "screens/main/main_screen.h"

#include <algorithm>
#include <utility>

#include "commons/collections/lists.h"
#include "commons/text.h"
#include "foundation/core/application.h"
#include "foundation/presentation/value_presentation.h"
#include "foundation/ui/controls/text_message.h"
#include "foundation/ui/ui_service.h"
#include "foundation/widgets/feature_gated_button.h"
#include "foundation/widgets/settings_dialog.h"
#include "platform/assets/register_type.h"
#include "platform/core/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets/button.h"
#include "screens/labyrinth/labyrinth_service.h"
#include "screens/main/main_screen_islands.h"
#include "screens/profile/player_profile_presenter.h"
#include "services/dungeons/dungeon_service.h"
#include "services/feature_gates/feature_gate_service.h"
#include "services/ftue/ftue_service.h"
#include "services/islands/island_service.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(MainStateFactory);
REGISTER_TYPE(MainScreen);
REGISTER_TYPE(HelpDialog);

MainState MainStateFactory::CreateState() {
  // A copy, so that the level select request of one return does not stay in the default.
  MainState state = _defaultState;
  if (!_globalStateService->CurrentDungeonId.empty() && !_globalStateService->CurrentIslandId.empty()) {
    state.UiToOpenId = UiId::LevelSelectScreen;
  }
  return state;
}

void MainScreen::InitializeInternal(MainState& state) {
  _playerProfile->Initialize();
  _islandsPresenter->Initialize();
  BindButtons();
  BindLabyrinth();
  // Without the main screen the game would be stuck, so it must outlive a list of levels that fails to open.
  Guarded([&] { CheckAndGoToLevelScreen(state.UiToOpenId); });
}

void MainScreen::Show(Transition transitionMode, Callback onDone) {
  UiBase::Show(transitionMode, std::move(onDone));
  // Repeated on each showing, since the profile and the unlocked islands may have changed while
  // another screen was in front.
  _playerProfile->UpdateVisuals();
  _islandsPresenter->Refresh();
}

void MainScreen::Terminate() {
  _playerProfile->Terminate();
  _settingsDialogEvents.Clear();
  _labyrinthEvents.Clear();
  UiBase::Terminate();
}

void MainScreen::BindButtons() {
  // Each action keeps its id by value, because it runs long after this local lambda is gone.
  const auto open = [this](UiId id) { return [this, id] { _uiService->CreateAndShow(id, this); }; };
  Bind(_heroCollectionButton, open(UiId::HeroCollectionScreen));
  Bind(_merchantButton, open(UiId::MerchantDialog));
  Bind(_playerProfileButton, open(UiId::PlayerProfileDialog));
  Bind(_helpButton, open(UiId::HelpDialog));
  Bind(_gachaButton, open(UiId::GachasMainScreen));
  Bind(_discordButton, [this] { OnDiscordCallBack(); });
  Bind(_settingsButton, [this] { OnSettingsCallback(); });
  // These get an empty action; only the callback for features that are not unlocked is left to
  // answer a press.
  for (const auto& button : _disabledButtons) Bind(button, {});
}

void MainScreen::BindLabyrinth() {
  _labyrinthEvents += _backToLabyrinthButton->OnClick.Subscribe([this] { _labyrinthService->LoadAndSetupMainScene(); });
  _labyrinthEvents += _labyrinthService->OnLabyrinthSceneChangeEvent.Subscribe(
      [this] { _backToLabyrinthButton->Owner().SetActive(!_labyrinthService->IsOnLabyrinth()); });
}

void MainScreen::Bind(Ref<FeatureGatedButton> button, std::function<void()> action) {
  // The position is read when the callback runs, not at binding, so the text appears where the
  // button is then.
  button->Initialize(std::move(action),
                     [this, button](const FeatureGateModel& gate) { OnNotUnlocked(gate, button->Owner().Position()); });
}

void MainScreen::OnNotUnlocked(const FeatureGateModel& gate, Vec3 position) {
  std::string message = _featureComingSoonText;
  if (gate.State() == FeatureGateState::Locked) {
    // With level 7 and the name Shop, the default text ends as "Shop unlocked at level 7!". A
    // state other than Locked keeps the coming-soon text.
    message = ReplaceAll(_featureLockedText, REQUIRED_LEVEL_KEY, ToPresentation(gate.Blueprint().PlayerLevel));
    message = ReplaceAll(message, FEATURE_NAME_KEY, gate.Blueprint().Name);
  }
  ShowTextMessage(*this, std::move(message), position);
}

void MainScreen::OnDiscordCallBack() {
  _links->Open(ApplicationSettings::Current().IsVantorraEdition() ? _vantorraCommunityLink : _tarnwickCommunityLink);
}

// The dialog has a gear of its own in the place of ours.
void MainScreen::OnSettingsCallback() {
  const auto dialog = _uiService->CreateAndShow<SettingsDialog>(UiId::SettingsDialog, this);
  _settingsButton->Owner().SetActive(false);
  // Drops the handlers of an earlier dialog, which could otherwise bring the gear back while the
  // new one is open.
  _settingsDialogEvents.Clear();
  _settingsDialogEvents += dialog->OnOutAnimationEnded.Subscribe([this](float time) { ShowSettingsButton(time); });
  // Covers a dialog that is removed without its closing animation; whichever event comes first
  // clears both handlers.
  _settingsDialogEvents += dialog->OnRemoved.Subscribe([this] { ShowSettingsButton(0); });
}

void MainScreen::ShowSettingsButton(float time) {
  _settingsDialogEvents.Clear();
  CallAfter(this, time, [this] { _settingsButton->Owner().SetActive(true); });
}

void MainScreen::CheckAndGoToLevelScreen(UiId id) {
  if (id != UiId::LevelSelectScreen) return;
  const std::string& dungeonId = _globalStateService->CurrentDungeonId;
  const auto island = _islandService->Get(_globalStateService->CurrentIslandId);
  // An event has a list of its own, also when it ended during the battle.
  if (island && island->IsEvent() && Contains(island->Blueprint().MapNodeIds, dungeonId)) return;

  // Two ways lead to the list: an island among the available events, or a known dungeon that no
  // FTUE step forces the player into.
  const bool isOnAvailableEvent = Contains(_islandService->GetAvailableEventsCampaign(), island);
  if (isOnAvailableEvent || (_dungeonService->Get(dungeonId) && !HasDungeonOnFtue(dungeonId))) {
    _uiService->CreateAndShow(UiId::LevelSelectScreen);
  }
}

bool MainScreen::HasDungeonOnFtue(const std::string& dungeonId) const {
  using enum FtueStepBehaviourType;
  // Applied to the steps of the whole model, not just a current one, so a dungeon counts as forced
  // wherever the player stands in the FTUE.
  const auto forcesIt = [&](const FtueStepBehaviour& behaviour) {
    return (behaviour.Type == ForceGoToCombat || behaviour.Type == ForceGoToFtueCombat) &&
           behaviour.DungeonId == dungeonId;
  };
  return std::ranges::any_of(*_ftueService->GetModel().Steps,
                             [&](const FtueStep& step) { return std::ranges::any_of(step.BehaviourList, forcesIt); });
}

void HelpDialog::InitializeInternal(UiState&) {
  RegisterCloseButton(_exitButton);
  // A second way out, next to the registered exit button.
  _okClick = _okButton->OnClick.Subscribe([this] { OnCloseButtonClicked(); });
}

}  // namespace Zendra::Vantorra::Game::Screens
