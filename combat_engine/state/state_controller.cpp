/*
 * Turns a kind of target into a list, so that none, one and many can be handled alike, with sides
 * judged against the current combatant: while an enemy acts, the heroes are its enemies.
 */
#include "combat_engine/state/state_controller.h"

namespace Zendra::Vantorra::Combat {
namespace {

TargetList Only(CombatantState* combatant) { return combatant ? TargetList{combatant} : TargetList(); }

TargetList Side(const TurnOrderState& turnOrder, bool allies) {
  TargetList side;
  for (CombatantState* combatant : turnOrder.Combatants()) {
    if (IsAlly(turnOrder, *combatant) == allies) side.push_back(combatant);
  }
  return side;
}

}  // namespace

TargetList GetTargets(TurnOrderState& turnOrder, Target target, bool randomPerTurn) {
  switch (target) {
    case Target::Self: return Only(turnOrder.CurrentCombatant());
    // The selected kinds go through a reference, so a missing or double selection fails here,
    // while the random kinds give an empty list when nobody fits.
    case Target::SelectedEnemy: return Only(&GetSelectedEnemy(turnOrder));
    case Target::SelectedAlly: return Only(&GetSelectedAlly(turnOrder));
    case Target::AllEnemies: return Side(turnOrder, false);
    case Target::AllAllies: return Side(turnOrder, true);
    case Target::RandomAliveEnemy: return Only(turnOrder.GetRandomAliveEnemy(randomPerTurn));
    case Target::RandomDeadAlly: return Only(turnOrder.GetRandomDeadAlly(randomPerTurn));
    case Target::RandomAliveAlly: return Only(turnOrder.GetRandomAliveAlly(randomPerTurn));
    default: return {turnOrder.Combatants().begin(), turnOrder.Combatants().end()};
  }
}

}  // namespace Zendra::Vantorra::Combat
