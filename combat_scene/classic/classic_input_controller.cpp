/*
 * Picks who answers for the current combatant and lets a switch to automatic play take over a
 * request that is still waiting for a button. The mode and the computer's behaviour follow the
 * shared model through subscriptions. A player's manual turn is a race between the button press
 * and the mode change, after which both waits are ended.
 */
#include "combat_scene/classic/classic_input_controller.h"

#include <utility>
#include "commons/guards.h"

#include "combat_engine/state/combat_state.h"
#include "foundation/core/service_locator.h"
#include "services/ftue/ftue_service.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

void TellTutorial(const Classic::CombatAction& action) {
  using enum FtueStepBehaviourType;
  auto& tutorial = ServiceLocator<FtueService>::Service();
  const auto* behaviour = tutorial.GetCurrentStepBehaviour();
  // Other steps, or none, leave the tutorial untouched.
  if (behaviour && (behaviour->Type == WaitForSelectAbility || behaviour->Type == WaitForSelectAnyAbility)) {
    tutorial.TryExecuteBehaviour(action.AbilityId.ToString());
  }
}

}  // namespace

ClassicInputController::ClassicInputController(std::shared_ptr<AutoCombatModel> autoCombatModel,
                                               std::shared_ptr<const CombatState> state,
                                               const std::shared_ptr<CombatTargets>& targets)
    : _autoCombatModel(std::move(autoCombatModel)),
      _state(std::move(state)),
      _manualHandler(targets),
      _autoHandler(targets) {
  _modelChanges += _autoCombatModel->InputModeChanged.Subscribe([this](auto, auto mode) { SetMode(mode); });
  _modelChanges += _autoCombatModel->AutoAiBehaviourChanged.Subscribe(
      [this](auto, auto behaviour) { SetAutoAiBehaviour(behaviour); });
  // The events tell of later changes, so the present values are applied by hand; this also sets
  // `_playerHandler` before its first use.
  SetMode(_autoCombatModel->InputMode());
  SetAutoAiBehaviour(_autoCombatModel->AutoAiBehaviour());
}

Task<Classic::CombatAction> ClassicInputController::WaitForInputAsync() {
  auto answer = GetCurrentInputHandler().GetInputAsync(_state);
  // The computer's answers are complete already and skip the race.
  if (!answer.IsCompleted()) {
    const auto switchToAuto = WaitForInputModeChangeAsync();
    co_await WhenAny({WithoutValue(answer), switchToAuto});
    // The automatic handler is named directly, so it does not matter whether `SetMode` has run
    // yet. After `Terminate` the mode task is canceled, and the request ends canceled instead of
    // being answered by the computer.
    if (!answer.IsCompleted() && !switchToAuto.IsCanceled()) answer = _autoHandler.GetInputAsync(_state);
    _awaitedModeChange.Dispose();
    _manualHandler.Cancel();
  }
  const auto action = co_await answer;
  TellTutorial(action);
  co_return action;
}

IClassicInputHandler& ClassicInputController::GetCurrentInputHandler() {
  const auto& current = Deref(_state->CurrentTurnOrder().CurrentCombatant(), "The current combatant");
  return IsPlayer(current) ? *_playerHandler : _npcHandler;
}

void ClassicInputController::SetMode(PlayerInputMode mode) {
  if (mode == PlayerInputMode::Auto) {
    _playerHandler = &_autoHandler;
  } else if (mode == PlayerInputMode::Manual) {
    _playerHandler = &_manualHandler;
  } else {
    throw ArgumentOutOfRangeException("mode");
  }
}

void ClassicInputController::Terminate() {
  _modelChanges.Clear();
  _awaitedModeChange.Dispose();
  _manualHandler.Terminate();
  _autoHandler.Terminate();
  _npcHandler.Terminate();
}

Task<> ClassicInputController::WaitForInputModeChangeAsync() {
  // The lambda holds the source, so disposing of the subscription cancels the task.
  const CompletionSource<> switched;
  _awaitedModeChange = _autoCombatModel->InputModeChanged.Subscribe([switched](auto, PlayerInputMode mode) {
    if (mode == PlayerInputMode::Auto) switched.TrySetResult();
  });
  return switched.GetTask();
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
