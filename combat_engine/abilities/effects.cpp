/*
 * Decides when a reaction may fire, testing the ability pointer for null before asking whether it
 * is ready.
 */
#include "combat_engine/abilities/effects.h"

#include "combat_engine/state/combatant_state.h"

namespace Zendra::Vantorra::Combat {

bool TriggerAbilityEffect::IsActive() const {
  return StatusEffectState::IsActive() && TriggeredAbility && IsAlive(*Target()) && TriggeredAbility->IsReady();
}

}  // namespace Zendra::Vantorra::Combat
