#pragma once

#include <algorithm>
#include <iterator>

#include "combat_engine/state/combat_state.h"

namespace Zendra::Vantorra::Combat {

/// Rates a won battle: three stars, less one for each fallen hero, and never fewer than one.
class RatingEvaluator {
 public:
  static int Evaluate(const CombatState& endState) {
    const auto fallen = static_cast<int>(std::ssize(GetAllDead(endState.Players().Combatants())));
    return std::max(1, 3 - fallen);
  }
};

}  // namespace Zendra::Vantorra::Combat
