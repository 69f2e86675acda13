#include "combat_engine/hybrid/card_controller.h"

#include <algorithm>

#include "commons/math/random.h"

namespace Zendra::Vantorra::Combat::Hybrid {

void CardController::StartTurn() {
  _handController.RemoveCardsOfTheDead();
  const bool beganEmpty = _handController.GetCurrentCardCount() == 0;
  while (!_handController.IsFull()) {
    const Deck deck = PrepareDeck(beganEmpty);
    if (deck.empty()) return;
    // This draws also from a deck of one card.
    const int index = Random().Next(0, static_cast<int>(deck.size()));
    _handController.AddCard(GetCardFactory(State()).Create(*deck[index], 1));
  }
}

CardController::Deck CardController::PrepareDeck(bool beganEmpty) const {
  const TeamState& team = CurrentTeam();
  const auto abilitiesOf = [&](AbilityType type, auto includes) {
    Deck deck;
    for (const CombatantState* combatant : team.Combatants()) {
      if (IsDead(*combatant) || !includes(*combatant)) continue;
      for (const AbilityState& ability : combatant->ActiveAbilities()) {
        if (ability.Ability().Type == type) deck.push_back(&ability);
      }
    }
    return deck;
  };

  const auto isCharged = [&](const CombatantState& each) { return GetUltimateCharge(each) == _ultimateChargeCapacity; };
  if (Deck ultimates = abilitiesOf(AbilityType::Special, isCharged); !ultimates.empty()) return ultimates;

  // A hand that is dealt from nothing keeps its last places for those who have no card in it yet.
  if (beganEmpty) {
    const auto hasNoCard = [&](const CombatantState& each) {
      return std::ranges::none_of(GetHand(team), [&](const Card& card) { return &GetCombatant(team, card) == &each; });
    };
    const auto unrepresented =
        std::ranges::count_if(team.Combatants(), [&](const auto* each) { return IsAlive(*each) && hasNoCard(*each); });
    if (unrepresented >= _handController.GetHandSize() - _handController.GetCurrentCardCount()) {
      return abilitiesOf(AbilityType::Active, hasNoCard);
    }
  }
  return abilitiesOf(AbilityType::Active, [](const CombatantState&) { return true; });
}

}  // namespace Zendra::Vantorra::Combat::Hybrid
