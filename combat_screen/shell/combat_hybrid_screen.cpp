/*
 * Connects the hybrid combat screen to its events: a button skips the turn, an ultimate ability
 * moves the deck aside, and the end of combat switches it off. InitializeInternal makes the
 * subscriptions, and Terminate clears them together before the base class shuts down.
 */
#include "combat_screen/shell/combat_hybrid_screen.h"

#include "combat_scene/model/combat_messages.h"
#include "combat_scene/model/combat_service.h"
#include "combat_scene/model/combat_signals.h"
#include "combat_screen/controls/combat_speed.h"
#include "foundation/messaging/messenger_service.h"
#include "platform/assets/register_type.h"
#include "platform/container/signal_bus.h"
#include "platform/ui/label.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(CombatHybridScreen);

void CombatHybridScreen::InitializeInternal(CombatScreenState& state) {
  _combatSpeedPresenter->Initialize(state.CombatSpeedModel);
  // Read before the signals are subscribed, since OnUltimateAbility moves the deck and later
  // returns it here.
  _deckInitialPosition = _deckTransform->LocalPosition();
  _subscriptions += _skipTurnButton->OnClick.Subscribe([this] { SkipTurn(); });
  _subscriptions += _signalBus->Subscribe<UltimateAbilitySignal>([this](auto& signal) { OnUltimateAbility(signal); });
  _subscriptions += _signalBus->Subscribe<HybridCombatEndedSignal>([this](auto&) { OnCombatEnded(); });
}

void CombatHybridScreen::Terminate() {
  _subscriptions.Clear();
  CombatScreenBase::Terminate();
}

void CombatHybridScreen::SetDebugText(int numberOfMoves, int maxNumberOfMoves,
                                      std::span<const Hybrid::Card> currentHand) {
  std::string text = fmt::format("Moves:{0}/{1}\n\n", numberOfMoves, maxNumberOfMoves);
  // The count is raised before it is printed, so the first card gets F1.
  for (int position = 0; const Hybrid::Card& card : currentHand) {
    text += fmt::format("F{0} - {1} - Level:{2}\n", ++position, card.Ability->Name, card.Level);
  }
  _debugTextInformation->SetText(text);
}

void CombatHybridScreen::SkipTurn() {
  // A skip is sent as a card use with a default Guid in place of a card's id, and only while the
  // combat service accepts input.
  if (_combatService->CanHaveUserInteraction()) _messengerService->Publish(AbilityCardUseMessage(Guid()));
}

void CombatHybridScreen::OnUltimateAbility(const UltimateAbilitySignal& signal) {
  // When EnableUi is false the deck goes outside and the listed objects are switched off; when
  // true, both are undone.
  _deckTransform->SetLocalPosition(signal.EnableUi ? _deckInitialPosition : _deckOutsidePosition);
  for (const auto& object : _disableObjectsOnUltimate) object->SetActive(signal.EnableUi);
}

// Deactivates the deck instead of moving it, so a later change of position does not by itself
// bring it back.
void CombatHybridScreen::OnCombatEnded() { _deckTransform->SetActive(false); }

}  // namespace Zendra::Vantorra::Game::Core::Combats
