/*
 * Takes a battle from loading to leaving, whatever its kind. InitializeInternal has the battle
 * signed on a worker while the environment loads, then makes the targets and markers; the derived
 * scene continues with InitializeEngine and runs its loop under Supervise. Leaving, failing,
 * Terminate and OnDestroy all go through StopBattle, which acts once and cancels the _stopped
 * token that the loops' waits depend on. Errors are turned into a dialog and, during loading, into
 * a cancellation.
 */
#include "combat_scene/scenes/combat_scene_base.h"

#include <algorithm>

#include "combat_scene/clock/combat_task_delayer.h"
#include "combat_scene/directors/markers_sub_director.h"
#include "combat_scene/model/action_gate.h"
#include "combat_scene/model/combat_targets.h"
#include "combat_screen/controls/combat_speed.h"
#include "combat_screen/shell/combat_screen_base.h"
#include "commons/collections/lists.h"
#include "foundation/core/log.h"
#include "foundation/core/service_locator.h"
#include "foundation/messaging/messages.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/pools/pool_service.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/scenes/scene_service.h"
#include "foundation/ui/android_button_listener.h"
#include "foundation/ui/dialogs/generic_dialog_handlers.h"
#include "platform/assets/register_type.h"
#include "platform/core/log.h"
#include "platform/tasks/workers.h"
#include "services/analytics/analytics_loggers.h"
#include "services/device/quality_settings_service.h"
#include "services/dungeons/dungeon_service.h"
#include "services/ftue/ftue_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

// These two ids tie the exit dialog to GoToMainListener: OpenExitDialog puts them on its buttons,
// and the listener compares incoming messages with them.
constexpr const char* ConfirmExitButton = "GoToLevelSelectScreen";
constexpr const char* CancelExitButton = "CloseExitCombatConfirmationDialog";
constexpr const char* StartFailedText = "The battle could not be started. Please check your connection and try again.";
constexpr const char* BattleFailedText = "Something went wrong, and the battle cannot go on.";

class BattleFailedDialogHandler final : public GenericDialogHandlerBase {
 public:
  explicit BattleFailedDialogHandler(std::string text) : _text(std::move(text)) {}

  std::string ButtonText() const override { return "Leave"; }
  std::string ButtonValue() const override { return "GenericDialog.Button.LeaveBattle"; }
  std::string DialogText() const override { return _text; }

 private:
  std::string _text;
};

}  // namespace

REGISTER_TYPE(CombatDebugSceneContextProvider);

CombatSceneBase::CombatSceneBase() = default;
CombatSceneBase::~CombatSceneBase() = default;

Routine CombatSceneBase::InitializeInternal(std::shared_ptr<CombatSceneContext>) {
  try {
    _taskDelayer =
        std::make_shared<CombatTaskDelayer>(std::make_shared<TaskDelayer>(), _clockKeeperAdapter->GetCombatClock());
    _qualitySettingsService->DisableSleepTimeout();
    SetLoadingSettings(true);
    // Started before the environment loads and awaited after it, so the two overlap: three seconds
    // of loading and two of signing take about three, not five.
    const Task<CombatContext> signing = SignBattle();
    _globalState->CurrentDungeonRewards.reset();
    AddPools();
    TakeCombatSettings();
    // Subscribed before the long waits, so the player can leave while the battle is still loading.
    _buttonEvents =
        _messengerService->Subscribe<ButtonEventMessage>([this](const auto& message) { GoToMainListener(message.Id); });
    _combatScreen = _uiService->Create<CombatScreenBase>(CombatUiId());
    // Calls into the derived scene, which has made nothing of its own yet; an override can rely
    // only on its arguments and on what was set above.
    _presentationContext = CreatePresentationContext(_activeCharacterGroundMarker, _combatScreen);
    _presentationContext->Environment.Initialize(_dungeonSettings);
    co_await Await(_presentationContext->Environment.LoadAsync(GetEnvironmentIds()));
    _signedContext = co_await Await(signing);
    _targets = std::make_shared<CombatTargets>(*_autoCombatModel, *_gate);
    _markersSubDirector =
        std::make_unique<MarkersSubDirector>(*_autoCombatModel, *_targets, _presentationContext->Markers);
    AnnounceStart();
  } catch (const OperationCanceledException&) {
    // A stop during loading is not a failure, so it passes on without a dialog.
    throw;
  } catch (const std::exception& error) {
    Fail(error, StartFailedText);
    // The error has been reported, so it goes on as a cancellation: the derived scene's remaining
    // set-up is skipped and nobody reports it a second time.
    throw OperationCanceledException();
  }
}

Task<CombatContext> CombatSceneBase::SignBattle() {
  const CombatContext request{.DungeonId = _globalState->CurrentDungeonId, .PlayerTeamId = _globalState->PlayerTeamId};
  // The request is copied into the worker's lambda, but the client is only referenced and must
  // outlive the call.
  return RunOnWorker([&client = _gateway->CombatClient(), request] { return client.Start(request); });
}

void CombatSceneBase::AddPools() {
  _poolService->AddPool(_characterBarTemplate, CharacterBar::PoolName);
  _poolService->AddPool(_combatTextTemplate, CombatText::PoolName);
  _poolService->AddPool(_buffTemplate, BuffView::PoolName);
}

// The models are created once and stay in the global state, so the player's auto and speed choices
// carry over to the next battle.
void CombatSceneBase::TakeCombatSettings() {
  if (!_globalState->AutoCombatModel) _globalState->AutoCombatModel = std::make_shared<AutoCombatModel>();
  if (!_globalState->CombatSpeedModel) _globalState->CombatSpeedModel = std::make_shared<CombatSpeedModel>();
  _autoCombatModel = _globalState->AutoCombatModel;
  _combatSpeedController =
      std::make_unique<CombatSpeedController>(*_globalState->CombatSpeedModel, *_clockKeeperAdapter);
}

// Lists each wave's environment once, in the order of play. Waves with indices 2, 0 and 1 and
// assets b, a and a give a, b. The waves are copied before sorting, so the blueprint keeps its own
// order.
std::vector<std::string> CombatSceneBase::GetEnvironmentIds() const {
  std::vector<Wave> waves =
      NonNull(ServiceLocator<DungeonService>::Service().CreateOrGet(_globalState->CurrentDungeonId)->Blueprint().Waves);
  std::ranges::stable_sort(waves, {}, &Wave::Index);
  std::vector<std::string> ids;
  for (const Wave& wave : waves) {
    if (!Contains(ids, wave.AssetId)) ids.push_back(wave.AssetId);
  }
  return ids;
}

void CombatSceneBase::AnnounceStart() {
  _ftueService->TryExecuteBehaviour();
  _levelAnalytics->LogLevelStarted(false);
  // Read after the first attempt above, so a step that became current through it is seen here and
  // gets its own attempt.
  const FtueStepBehaviour* behaviour = _ftueService->GetCurrentStepBehaviour();
  if (behaviour && behaviour->Type == FtueStepBehaviourType::PlayerStartDungeon) _ftueService->TryExecuteBehaviour();
}

void CombatSceneBase::InitializeEngine(std::shared_ptr<CombatManagerBase> combatManager) {
  // Stands outside the try block, so that a battle stopped during loading ends as cancelled and
  // not with an error dialog.
  _stopped.Token().ThrowIfCancellationRequested();
  _combatManager = std::move(combatManager);
  try {
    _state = _combatManager->Initialize(_signedContext);
  } catch (const std::exception& error) {
    Fail(error, StartFailedText);
    // Ends the derived scene's set-up before it can use a state that was never made.
    throw OperationCanceledException();
  }
}

void CombatSceneBase::SetLoadingSettings(bool enable) {
  enable ? _qualitySettingsService->EnableLoadSettings() : _qualitySettingsService->DisableLoadSettings();
}

Task<> CombatSceneBase::Supervise(Task<> loop) {
  try {
    co_await loop;
  } catch (const std::exception& error) {
    // Once the battle has stopped, an error from the loop is only a result of the teardown, and
    // the player is already being led out.
    if (!_stopped.IsCancellationRequested()) Fail(error, BattleFailedText);
  }
}

bool CombatSceneBase::ShouldRunCombat(const CombatState& state) {
  return !state.Dungeon().IsCompleted() && !state.Players().AllDead();
}

bool CombatSceneBase::StartNextTurn() {
  // Must be hooked up before StartTurn, which can raise the ending events during the call. The
  // hooks go when the function returns.
  const EndTurnListener listener(*_combatManager);
  _combatManager->StartTurn();
  return listener.TurnEnded();
}

void CombatSceneBase::HandleEndTurn() { _markersSubDirector->EndTurn(); }

UnlessCanceled<void> CombatSceneBase::ExecuteOnWorker(std::function<void()> action) {
  // The gate knows when an action is in flight, which WhenIdle and StopBattle rely on; engine
  // calls that bypass it would break both.
  return Await(_gate->RunAsync(std::move(action)));
}

void CombatSceneBase::GoToMainListener(const std::string& buttonId) {
  if (buttonId == AndroidButtonListener::OpenCloseCombatDialogMessage) {
    OpenExitDialog();
  } else if (buttonId == CancelExitButton) {
    _uiService->Close(_exitDialog);
  } else if (buttonId == ConfirmExitButton) {
    // Guarded so that an error in the analytics cannot keep the player from leaving.
    Guarded([this] { _levelAnalytics->LogLevelFinished(false, LevelStateEventOutCome::Forfeit, std::nullopt); });
    Leave();
  }
}

void CombatSceneBase::OpenExitDialog() {
  // A repeated press of the back button must not stack a second dialog.
  if (_exitDialog) return;
  _exitDialog = _uiService->CreateAndShow<GenericDialog>(UiId::GenericDialog);
  // Without this reset the check above would block every later attempt to open the dialog.
  _exitDialogRemoval = _exitDialog->OnRemoved.Subscribe([this] { _exitDialog = nullptr; });
  _exitDialog->Initialize(ExitCombatConfirmationDialogTitle, {{"Yes", ConfirmExitButton}, {"No", CancelExitButton}});
}

Task<> CombatSceneBase::Fail(const std::exception& error, const std::string& message) {
  Log::Instance().Error(error);
  // The battle stops before the dialog appears, so nothing plays on behind it. An open exit dialog
  // is removed too, leaving the player one choice.
  StopBattle();
  _uiService->Remove(_exitDialog);
  // The scene may be gone by the time the player answers, so the callback holds a Ref and checks
  // it. The same callback serves both outcomes of the dialog: either way the player leaves.
  const auto leave = [scene = Ref(this)] {
    if (scene && scene->IsLive()) scene->Leave();
  };
  return BattleFailedDialogHandler(message).ShowAsync(leave, leave);
}

// Can be reached several times, for example from Leave and then from Terminate; only the first
// call does anything. It can also come halfway through loading, hence the null checks.
void CombatSceneBase::StopBattle() {
  if (_stopped.IsCancellationRequested()) return;
  // Cancelled before the teardown, so that waits end instead of resuming on parts that have been
  // terminated.
  _stopped.Cancel();
  _buttonEvents.Dispose();
  // Without a state no action can have been started, so there is nothing to abandon.
  if (_state) _gate->Abandon();
  if (_combatDirectorController) _combatDirectorController->Terminate();
  // The derived scene unhooks while the markers, targets and environment are still intact; they
  // are terminated after it.
  OnBattleStopped();
  if (_markersSubDirector) _markersSubDirector->Terminate();
  if (_targets) _targets->Terminate();
  if (_presentationContext) _presentationContext->Environment.Terminate();
}

// The battle stops first, so that no director opens a view above the overlay, which is the one view that stays.
void CombatSceneBase::Leave() {
  StopBattle();
  _uiService->CreateAndShow(UiId::LoadingOverlay, nullptr, [scene = Ref(this)] {
    if (scene && scene->IsLive()) scene->GoToLevelSelectScreen();
  });
}

void CombatSceneBase::GoToLevelSelectScreen() {
  _uiService->CloseAllExceptCurrent();
  _uiService->EnableCameraDefaultCullingMask();
  _sceneService->LoadScene(SceneNames::Main);
}

void CombatSceneBase::Terminate() {
  // Does nothing if the player has already left through Leave. The device settings below are
  // restored in either case, even when loading never finished.
  StopBattle();
  SetLoadingSettings(false);
  _qualitySettingsService->EnableSleepTimeout();
  if (_combatSpeedController) _combatSpeedController->Terminate();
  _messengerService->UnsubscribeAll();
  SceneBase::Terminate();
}

EndTurnListener::EndTurnListener(CombatManagerBase& combatManager)
    : _engineEvents(ListenToTurnEnds(combatManager, [this](const CombatEventArgs&) { _turnEnded = true; })) {}

// Hooks one callback to four events, so it must tolerate more than one call if the engine raises
// several at once. The caller has to keep the returned subscriptions, because dropping them ends
// the listening.
Subscriptions ListenToTurnEnds(CombatManagerBase& combatManager,
                               const std::function<void(const CombatEventArgs&)>& onTurnEnded) {
  Subscriptions subscriptions;
  subscriptions += combatManager.TurnCompleted.Subscribe(onTurnEnded);
  subscriptions += combatManager.WaveCompleted.Subscribe(onTurnEnded);
  subscriptions += combatManager.CombatCompleted.Subscribe(onTurnEnded);
  subscriptions += combatManager.PlayerTeamDead.Subscribe(onTurnEnded);
  return subscriptions;
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
