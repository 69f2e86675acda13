#pragma once

#include <span>
#include <vector>

#include "combat_engine/hybrid/card.h"
#include "combat_engine/state/combat_state.h"

// What the card mode keeps in the state's metadata: hands, moves, ultimate meters and the source of card ids.

namespace Zendra::Vantorra::Combat::Hybrid {

/// Numbers the cards of a battle from 1, whichever team they go to.
class CardFactory {
 public:
  Card Create(const AbilityState& abilityState, int level);
  Card Create(const Guid& abilityStateId, Shared<Ability> ability, int level);
  Card Upgrade(const Card& card);

 private:
  int _seed = 1;
};

CardFactory& GetCardFactory(CombatState& state);

std::vector<Card>& GetCards(TeamState& team);
std::span<const Card> GetHand(const TeamState& team);

/// The moves left in the team's turn.
int GetMoves(const TeamState& team);
void SetMoves(TeamState& team, int count);
int GetMaxMoves(const TeamState& team);

int GetUltimateCharge(const CombatantState& combatant);
void IncreaseUltimateCharge(CombatantState& combatant, int amount);
void ResetUltimateMeter(CombatantState& combatant);

/// The card's owner. Fails when it is not among them.
CombatantState& GetCombatant(CombatantSpan combatants, const Card& card);
CombatantState& GetCombatant(const TeamState& team, const Card& card);

/// Whether the owner can act and the ability is ready.
bool CanPlayCard(const CombatantState& owner, const Card& card);
bool CanPlayCard(const TeamState& team, const Card& card);

}  // namespace Zendra::Vantorra::Combat::Hybrid
