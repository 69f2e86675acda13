/*
 * Prepares a reused effect for its next application and reports its removal to the bearer.
 */
#include "combat_engine/state/status_effect_state.h"

#include "combat_engine/state/combatant_state.h"

namespace Zendra::Vantorra::Combat {

void StatusEffectState::Initialize(std::string_view controller, CombatantState* target, CombatantState* origin,
                                   int duration, std::optional<AbilityBehaviour> behaviour) {
  _controller = controller;
  _target = target;
  _origin = origin;
  // A reused effect may still be marked from its last removal, which would keep it inactive.
  _isRemoved = false;
  _duration = duration;
  _currentDuration = 0;
  _behaviour = behaviour;
}

void StatusEffectState::Remove() {
  // The mark is set before the bearer is told, so a nested call returns here.
  if (std::exchange(_isRemoved, true)) return;
  if (_target) _target->OnEffectAction(*this);
}

}  // namespace Zendra::Vantorra::Combat
