/*
 * Turns card messages or the computer's choice into the next combat action. HybridInputController
 * picks the handler by whose turn it is. The player's handler waits for a card message, which its
 * strategy stores and converts, while the computer's handler pauses briefly and then asks its AI.
 * Terminating the controller ends both handlers and any pending wait.
 */
#include "combat_scene/scenes/hybrid_input.h"

#include "combat_scene/model/combat_service.h"
#include "combat_scene/model/combat_targets.h"
#include "commons/guards.h"
#include "foundation/messaging/message_listeners.h"
#include "platform/core/math.h"
#include "platform/tasks/unless_canceled.h"
#include "platform/tasks/waits.h"
#include "services/ftue/ftue_service.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

// Only these tutorial steps are advanced by a card; at any other step, card messages leave the
// tutorial alone.
bool WaitsForCard(FtueStepBehaviourType type) {
  using enum FtueStepBehaviourType;
  return type == WaitForCardUse || type == WaitForAnyCardUse || type == WaitForCardMove || type == WaitForAnyCardMove ||
         type == WaitForSkipMovement;
}

}  // namespace

void PlayerHybridInputStrategy::Initialize() {
  _cardMessages += _messengerService->Subscribe<AbilityCardUseMessage>(
      [this](const auto& message) { OnAbilityCardUseMessage(message); });
  _cardMessages += _messengerService->Subscribe<AbilityCardMoveMessage>(
      [this](const auto& message) { OnAbilityCardMoveMessage(message); });
}

Hybrid::CombatAction PlayerHybridInputStrategy::Execute(const CombatState&) {
  // Converts the stored message, so one must have arrived before this is called; Deref guards
  // against null.
  return Deref(_lastMessage, "The card message").GetCombatAction();
}

// Taken by value because the targets are written into it. They must be set before the message is
// stored and converted.
void PlayerHybridInputStrategy::OnAbilityCardUseMessage(AbilityCardUseMessage message) {
  message.SetTargets(_targets);
  SetAbilityCardMessage(std::make_shared<AbilityCardUseMessage>(message));
  CheckFtueAbilityUse(message.GetCombatAction());
}

void PlayerHybridInputStrategy::OnAbilityCardMoveMessage(const AbilityCardMoveMessage& message) {
  SetAbilityCardMessage(std::make_shared<AbilityCardMoveMessage>(message));
  CheckFtueAbilityUse(message.GetCombatAction());
}

void PlayerHybridInputStrategy::CheckFtueAbilityUse(const Hybrid::CombatAction& action) {
  const FtueStepBehaviour* behaviour = _ftueService->GetCurrentStepBehaviour();
  if (behaviour && WaitsForCard(behaviour->Type)) _ftueService->Advance(action, true);
}

PlayerHybridInputHandler::PlayerHybridInputHandler(std::shared_ptr<CombatTargets> targets)
    : _targets(std::move(targets)), _strategy(_targets) {
  _strategy.Initialize();
}

Task<Hybrid::CombatAction> PlayerHybridInputHandler::GetInputAsync(const CombatState* state) {
  // A fresh source for each wait; the old one is already completed and would end this wait at
  // once.
  _decided = {};
  const TemporaryMessageListener<AbilityCardMessage> listener([this](const auto&) { _decided.TrySetResult(); });
  co_await UnlessCanceled(_decided.GetTask(), _terminated.Token());
  // The automatic input mode leaves sides empty, and the engine fails on a card that has nobody to aim at.
  _targets->EnsureBothSides();
  co_return _strategy.Execute(*state);
}

void PlayerHybridInputHandler::Terminate() {
  _strategy.Terminate();
  _terminated.Cancel();
  // Releases a wait that is still pending when the battle stops.
  _decided.TrySetCanceled();
}

Task<Hybrid::CombatAction> AiHybridInputHandler::GetInputAsync(const CombatState* state) {
  co_await RandomDelayAsync();
  co_return _ai.Execute(*state);
}

Task<> AiHybridInputHandler::RandomDelayAsync() {
  // The bounds are in seconds and the delay in whole milliseconds: a draw of 1.25 becomes 1250.
  return RealDelay(std::chrono::milliseconds(static_cast<int>(RandomRange(MIN_WAIT_TIME, MAX_WAIT_TIME) * 1000)));
}

// The computer's handler may be left null, and the default one is then made here. The player's
// handler is required, as it is dereferenced without a check.
HybridInputController::HybridInputController(std::shared_ptr<const CombatState> state,
                                             std::shared_ptr<IHybridInputHandler> playerHandler,
                                             std::shared_ptr<IHybridInputHandler> aiHandler)
    : _state(std::move(state)),
      _playerHandler(std::move(playerHandler)),
      _aiHandler(aiHandler ? std::move(aiHandler) : std::make_shared<AiHybridInputHandler>()) {}

IHybridInputHandler& HybridInputController::GetCurrentInputHandler() const {
  // Decided on every call, because the turn passes from side to side during the controller's life.
  return IsPlayerTurn(_state->CurrentTurnOrder()) ? *_playerHandler : *_aiHandler;
}

void HybridInputController::Terminate() {
  _playerHandler->Terminate();
  _aiHandler->Terminate();
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
