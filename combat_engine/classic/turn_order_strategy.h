#pragma once

#include "combat_engine/state/combatant_state.h"

namespace Zendra::Vantorra::Combat::Classic {

/// Orders fighters by speed, the fastest first. Among the equally fast, heroes and enemies alternate, a hero first.
class TurnOrderStrategy {
 public:
  static CombatantList Execute(CombatantList combatants);
};

}  // namespace Zendra::Vantorra::Combat::Classic
