/*
 * Keeps the selected ally and enemy as two pointers that the current input mode's strategy changes
 * through references. The strategies hold no state, so a change of mode leaves the selection alone
 * until the next touch or validation. Initialize must come before an enemy is checked, since the
 * targetable enemies are read from the battle's state.
 */
#include "combat_scene/model/combat_targets.h"

#include <utility>

#include "combat_scene/model/action_gate.h"
#include "commons/collections/lists.h"
#include "commons/guards.h"

namespace Zendra::Vantorra::Game::Core::Combats {

void ManualTargetingStrategy::Set(CombatantState*& player, CombatantState*& npc, CombatantState& target) const {
  (IsPlayer(target) ? player : npc) = &target;
}

void ManualTargetingStrategy::ValidateTarget(CombatantState*& target, CombatantSpan validTargets) const {
  const CombatantList living = GetAllAlive(validTargets);
  // A living selection stays. If A is dead and B and C live, B replaces it; null is never in the
  // list, so an empty side is filled the same way.
  if (!Contains(living, target)) target = living.empty() ? nullptr : living.front();
}

void AutoTargetingStrategy::Set(CombatantState*& player, CombatantState*& npc, CombatantState& target) const {
  CombatantState*& side = IsPlayer(target) ? player : npc;
  // Touching X twice selects and then clears it, while touching Y after X replaces X.
  side = side == &target ? nullptr : &target;
}

void AutoTargetingStrategy::ValidateTarget(CombatantState*& target, CombatantSpan) const {
  // The list of valid targets is not used: a null stays null, so no selection is made up here.
  if (target && IsDead(*target)) target = nullptr;
}

CombatTargets::CombatTargets(AutoCombatModel& autoCombatModel, ActionGate& gate)
    : _currentStrategy(&StrategyFor(autoCombatModel.InputMode())) {
  _inputModeChanges =
      autoCombatModel.InputModeChanged.Subscribe([this, &gate](PlayerInputMode, PlayerInputMode current) {
        // The mode may change while a worker is in the engine, so the switch and its subscribers
        // wait until the action has landed.
        gate.WhenIdle([this, current] { OnPlayerInputModeChanged(current); });
      });
}

std::vector<Guid> CombatTargets::GetIds() const {
  return {_player ? _player->Combatant().Id : Guid(), _npc ? _npc->Combatant().Id : Guid()};
}

void CombatTargets::TrySet(CombatantState& combatant) {
  if (CanTargetCombatant(combatant)) Set(combatant);
}

// Makes no check of its own; TrySet is the way in that refuses dead or untargetable combatants.
void CombatTargets::Set(CombatantState& combatant) {
  _currentStrategy->Set(_player, _npc, combatant);
  TargetChanged(combatant);
}

bool CombatTargets::CanTargetCombatant(const CombatantState& combatant) const {
  // An ally only has to be alive, but an enemy must also be among the current wave's targetable
  // ones.
  return IsAlive(combatant) && (!IsNpc(combatant) || CanTargetNpc(combatant));
}

bool CombatTargets::CanTargetNpc(const CombatantState& combatant) const {
  return Contains(TargetableNpcs(), &combatant);
}

void CombatTargets::OnPlayerInputModeChanged(PlayerInputMode current) {
  const auto* previous = std::exchange(_currentStrategy, &StrategyFor(current));
  TargetingStrategyChanged(previous, _currentStrategy);
}

const ICombatTargetingStrategy& CombatTargets::StrategyFor(PlayerInputMode mode) const {
  switch (mode) {
    case PlayerInputMode::Manual: return _manualStrategy;
    case PlayerInputMode::Auto: return _autoStrategy;
  }
  throw ArgumentOutOfRangeException("mode");
}

void CombatTargets::ValidateWith(const ICombatTargetingStrategy& strategy) {
  if (!_state) return;
  strategy.ValidateTarget(_player, _state->Players().Combatants());
  strategy.ValidateTarget(_npc, TargetableNpcs());
}

CombatantList CombatTargets::TargetableNpcs() const {
  const WaveState* wave = Deref(_state, "The battle's state").Dungeon().CurrentWave();
  // With no current wave the list is empty, and manual validation then clears the enemy.
  return wave ? GetTargetable(wave->Npcs().Combatants()) : CombatantList();
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
