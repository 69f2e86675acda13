/*
 * Reads ability levels with a floor, and adds up the stored power of a team without recomputing
 * it.
 */
#include "rules/combatants/combatant.h"

#include <algorithm>

namespace Zendra::Vantorra {

int Combatant::GetAbilityLevel(const Guid& abilityId) const {
  return std::max(AbilityLevels.GetOrDefault(abilityId), 1);
}

FixedPoint GetTeamPower(std::span<const PlayerCombatant> team) {
  FixedPoint power;
  for (const PlayerCombatant& hero : team) power += hero.Power;
  return power;
}

}  // namespace Zendra::Vantorra
