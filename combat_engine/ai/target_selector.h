#pragma once

#include <vector>

#include "combat_engine/state/combat_state.h"

namespace Zendra::Vantorra::Combat {

/// An AI names one target on each side, whichever of them the ability uses.
struct Targets {
  const CombatantState* AlliedTarget;
  const CombatantState* EnemyTarget;

  std::vector<Guid> GetIds() const { return {AlliedTarget->Combatant().Id, EnemyTarget->Combatant().Id}; }
};

/// Aims at the weakest enemy. A heal goes to the weakest ally, anything else to the one with most of the ability's
/// main stat. Fails when a side has nobody alive.
class CompositeTargetSelector {
 public:
  static Targets Get(const CombatState& state, const CombatantState& actor, const Ability& ability);
};

}  // namespace Zendra::Vantorra::Combat
