/*
 * Runs the wave, reactive and per-turn steps that work on the state's turn order. Execute is given
 * no owner, so the current combatant must be the one whose ability is meant before it is called.
 * Status effects are handled through the controller that the node controller gives for each of
 * them.
 */
#include "combat_engine/shared_controllers.h"

#include <optional>

#include "combat_engine/abilities/effects.h"
#include "commons/errors.h"

namespace Zendra::Vantorra::Combat {

bool WaveController::InProcess() const {
  const WaveState* wave = State().Dungeon().CurrentWave();
  return wave && !wave->IsCompleted();
}

void WaveController::StartWave() {
  if (InProcess()) throw InvalidOperationException("Wave is already in process.");
  if (State().Dungeon().IsCompleted()) throw InvalidOperationException("Last wave is completed.");
  State().Dungeon().NextWave();
}

CombatantList GetWaveCombatants(const CombatState& state) {
  CombatantList combatants = state.Players().Combatants();
  const CombatantList& npcs = Deref(state.Dungeon().CurrentWave(), "The current wave").Npcs().Combatants();
  combatants.insert(combatants.end(), npcs.begin(), npcs.end());
  return combatants;
}

// Takes the first hero in team order who is alive and has a landing ability. The result is null
// when there is none, and ExecuteLandingAbility then does nothing.
CombatantState* LeaderStrategy::Execute(const CombatState& state) {
  for (CombatantState* hero : state.Players().Combatants()) {
    if (IsAlive(*hero) && hero->LandingAbility()) return hero;
  }
  return nullptr;
}

void ReactiveAbilityController::Execute() {
  TurnOrderState& turnOrder = CurrentTurnOrder();
  // One pass only: a trigger that becomes active on someone already passed waits for the next
  // call.
  for (CombatantState* combatant : turnOrder.Combatants()) {
    auto* trigger = combatant->GetStatusEffects<TriggerAbilityEffect>();
    if (!trigger || !trigger->IsActive()) continue;

    CombatantState* interrupted = turnOrder.CurrentCombatant();
    turnOrder.SetCurrentCombatant(combatant);
    _abilityController.Execute(trigger->TriggeredAbility->Ability().Id, std::nullopt, std::nullopt);
    // Removed once its ability has run, so that the same trigger does not fire again at the next
    // call.
    _abilityController.NodeController().GetStatusEffectController(*trigger).Remove(*trigger);
    turnOrder.SetCurrentCombatant(interrupted);
  }
}

void CombatantController::ExecuteLandingAbility() {
  const CombatantState* leader = CurrentTurnOrder().CurrentCombatant();
  const AbilityState* landing = leader ? leader->LandingAbility() : nullptr;
  if (landing && landing->IsReady()) _abilityController.Execute(landing->Ability().Id, std::nullopt, std::nullopt);
}

void CombatantController::StartTurn(CombatantSpan acting) {
  // Reset for everyone in the turn order, while the effects below start a turn only for the acting
  // side.
  for (CombatantState* combatant : CurrentTurnOrder().Combatants()) combatant->CurrentStats().ResetDeltas();
  for (const CombatantState* combatant : acting) {
    for (const auto& effect : combatant->StatusEffects()) {
      _abilityController.NodeController().GetStatusEffectController(*effect).StartOwnTurn(*effect);
    }
  }
}

void CombatantController::EndTurn(CombatantSpan acting) {
  for (const CombatantState* combatant : acting) {
    for (const auto& effect : combatant->StatusEffects()) {
      _abilityController.NodeController().GetStatusEffectController(*effect).EndOwnTurn(*effect);
    }
  }
  // A separate loop, so that all effects of the acting side have ended their turn before any
  // cooldown steps.
  for (CombatantState* combatant : acting) {
    for (AbilityState& ability : combatant->ActiveAbilities()) ability.StepCooldown();
    for (AbilityState& ability : combatant->PassiveAbilities()) ability.StepCooldown();
    if (AbilityState* landing = combatant->LandingAbility()) landing->StepCooldown();
  }
}

}  // namespace Zendra::Vantorra::Combat
