/*
 * Stores the card mode's data as metadata on the shared state objects: the hand and the moves on
 * the team, the charge on the combatant, the id counter on the battle. Writers go through
 * GetOrAdd, which creates a value at its first use. A card names its owner only through its
 * ability state's id, so the owner is found by searching the combatants' active abilities.
 */
#include "combat_engine/hybrid/card_state.h"

#include <utility>

#include "commons/errors.h"

namespace Zendra::Vantorra::Combat::Hybrid {
namespace {

// A type of its own, as metadata is looked up by type and a bare int could not be told from
// another count.
struct Moves {
  int Count = 0;
};

struct UltimateMeter {
  int Charge = 0;
};

template <class T>
T& GetOrAdd(StateBase& state) {
  T* found = state.Metadata().Find<T>();
  return found ? *found : state.Metadata().Add(T());
}

}  // namespace

Card CardFactory::Create(const AbilityState& abilityState, int level) {
  return Create(abilityState.Id(), abilityState.SharedAbility(), level);
}

Card CardFactory::Create(const Guid& abilityStateId, Shared<Ability> ability, int level) {
  return {AsGuid(_seed++), abilityStateId, std::move(ability), level};
}

// The result is a new card with a new id. The level is not capped here; CanMerge keeps cards of
// the highest level away.
Card CardFactory::Upgrade(const Card& card) { return Create(card.AbilityStateId, card.Ability, card.Level + 1); }

CardFactory& GetCardFactory(CombatState& state) { return GetOrAdd<CardFactory>(state); }

std::vector<Card>& GetCards(TeamState& team) { return GetOrAdd<std::vector<Card>>(team); }

// A view of the stored vector, so adding or removing cards can invalidate it. A team that has no
// hand yet gives an empty view.
std::span<const Card> GetHand(const TeamState& team) {
  const auto* cards = team.Metadata().Find<std::vector<Card>>();
  return cards ? *cards : std::span<const Card>();
}

int GetMoves(const TeamState& team) { return team.Metadata().GetOrDefault<Moves>().Count; }

void SetMoves(TeamState& team, int count) { GetOrAdd<Moves>(team).Count = count; }

int GetMaxMoves(const TeamState& team) { return CountAlive(team.Combatants()); }

int GetUltimateCharge(const CombatantState& combatant) {
  return combatant.Metadata().GetOrDefault<UltimateMeter>().Charge;
}

void IncreaseUltimateCharge(CombatantState& combatant, int amount) {
  GetOrAdd<UltimateMeter>(combatant).Charge += amount;
}

void ResetUltimateMeter(CombatantState& combatant) { GetOrAdd<UltimateMeter>(combatant).Charge = 0; }

CombatantState& GetCombatant(CombatantSpan combatants, const Card& card) {
  for (CombatantState* combatant : combatants) {
    for (const AbilityState& ability : combatant->ActiveAbilities()) {
      if (ability.Id() == card.AbilityStateId) return *combatant;
    }
  }
  throw InvalidOperationException("Sequence contains no matching element");
}

CombatantState& GetCombatant(const TeamState& team, const Card& card) { return GetCombatant(team.Combatants(), card); }

bool CanPlayCard(const CombatantState& owner, const Card& card) {
  return !IsDeadOrExhausted(owner) && owner.GetAbility(card.Ability->Id).IsReady();
}

bool CanPlayCard(const TeamState& team, const Card& card) { return CanPlayCard(GetCombatant(team, card), card); }

}  // namespace Zendra::Vantorra::Combat::Hybrid
