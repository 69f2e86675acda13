#pragma once

#include "combat_engine/state/combat_state.h"
#include "combat_engine/state/execution_result.h"
#include "combat_engine/state/targeting.h"
#include "commons/guards.h"

namespace Zendra::Vantorra::Combat {

using TargetList = NodeList<CombatantState*>;

/// The combatants that a kind of target stands for, seen from the current combatant. "All" kinds include the dead.
TargetList GetTargets(TurnOrderState& turnOrder, Target target, bool randomPerTurn);

/// The base of everything that changes a battle: it holds the state and reads what is current in it. Each reader
/// fails while there is no such thing.
class CurrentStateControllerBase {
 protected:
  explicit CurrentStateControllerBase(CombatState& state) : _state(state) {}

  CombatState& State() const { return _state; }
  TurnOrderState& CurrentTurnOrder() const { return _state.CurrentTurnOrder(); }
  WaveState& CurrentWave() const { return Deref(_state.Dungeon().CurrentWave(), "The current wave"); }
  TeamState& CurrentTeam() const { return Deref(CurrentTurnOrder().CurrentTeam(), "The current team"); }
  CombatantState& CurrentCombatant() const {
    return Deref(CurrentTurnOrder().CurrentCombatant(), "The current combatant");
  }
  AbilityState& CurrentAbility() const { return Deref(CurrentCombatant().CurrentAbility(), "The current ability"); }
  IRandom& Random() const { return _state.Random(); }
  CombatManagerBase& Manager() const { return Deref(_state.Manager(), "The battle's manager"); }

 private:
  CombatState& _state;
};

}  // namespace Zendra::Vantorra::Combat
