/*
 * Refills a team's hand at the start of its turn. StartTurn first removes the cards of the dead
 * and only then looks whether the hand is empty; that picks one rule chain for the whole refill.
 * Level 1 cards are then drawn until the hand is full or there is no deck to draw from.
 */
#include "combat_engine/hybrid/card_controller.h"

#include <memory>

#include "commons/math/random.h"

namespace Zendra::Vantorra::Combat::Hybrid {

CardController::CardController(CombatState& state, HandController& handController, int ultimateChargeCapacity)
    : CurrentStateControllerBase(state),
      _handController(handController),
      _defaultPreparer(std::make_unique<AllNormalAbilitiesDeckPreparer>()),
      _emptyHandPreparer(std::make_unique<AllNormalAbilitiesDeckPreparer>()) {
  _defaultPreparer.Append(std::make_unique<UltimateDeckPreparer>(ultimateChargeCapacity));
  _emptyHandPreparer.Append(std::make_unique<UltimateDeckPreparer>(ultimateChargeCapacity));
  _emptyHandPreparer.Append(std::make_unique<GuaranteedCardPerCombatantDeckPreparer>());
}

void CardController::StartTurn() {
  _handController.RemoveCardsOfTheDead();
  const TeamState& team = CurrentTeam();
  const IDeckPreparer& preparer = GetHand(team).empty() ? _emptyHandPreparer : _defaultPreparer;
  // A merge in AddCard frees a place again, so the loop can draw more cards than were missing at
  // first.
  while (!_handController.IsFull()) {
    const auto deck = preparer.Prepare(team.Combatants(), GetHand(team), _handController.GetHandSize());
    if (!deck || deck->empty()) return;
    // This draws also from a deck of one card.
    const int index = Random().Next(0, static_cast<int>(deck->size()));
    _handController.AddCard(GetCardFactory(State()).Create(*deck->at(index), 1));
  }
}

}  // namespace Zendra::Vantorra::Combat::Hybrid
