/*
 * Picks one ally and one enemy for an ability. Both come from the targetable fighters in the
 * current turn order, split by whether they share the actor's type, so the actor can be its own
 * ally.
 */
#include "combat_engine/ai/target_selector.h"

#include <algorithm>
#include <tuple>

#include "commons/collections/lists.h"
#include "commons/errors.h"

namespace Zendra::Vantorra::Combat {
namespace {

CombatantList GetCandidates(const CombatState& state, const CombatantState& actor, bool allies) {
  CombatantList candidates = GetTargetable(Where(state.CurrentTurnOrder().Combatants(), [&](const auto* each) {
    return (each->Type() == actor.Type()) == allies;
  }));
  // The selections below dereference the iterator they find, which an empty list would not allow.
  if (candidates.empty()) throw InvalidOperationException("Sequence contains no elements");
  return candidates;
}

// Both selections keep the earliest of equals.

const CombatantState* SelectStrongest(const CombatantList& candidates, const Ability& ability) {
  return *std::ranges::max_element(
      candidates, {}, [&](const auto* each) { return each->CurrentStats().Get(ability.MainAffectedStat); });
}

const CombatantState* SelectWeakest(const CombatantList& candidates, const Ability& ability) {
  const CharacterColor beaten = ElementalAffinities::Get(ability.MainAffectedColor).StrongTo;
  // Compared part by part: at 50% each, 40 health goes before 100. Only if both match does colour
  // count, and false sorts before true, so a fighter of the beaten colour goes first.
  return *std::ranges::min_element(candidates, {}, [&](const auto* each) {
    const bool resists = beaten != CharacterColor::None && !IsColor(*each, beaten);
    return std::tuple(HealthAsPercentage(*each), Health(*each), resists);
  });
}

}  // namespace

Targets CompositeTargetSelector::Get(const CombatState& state, const CombatantState& actor, const Ability& ability) {
  const CombatantList allies = GetCandidates(state, actor, true);
  const bool heals = !ability.IsDebuff() && ability.IsHealthAbility();
  return {heals ? SelectWeakest(allies, ability) : SelectStrongest(allies, ability),
          SelectWeakest(GetCandidates(state, actor, false), ability)};
}

}  // namespace Zendra::Vantorra::Combat
