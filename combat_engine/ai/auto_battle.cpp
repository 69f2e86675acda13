/*
 * Plays a battle to its end by asking one AI for the actions of both sides, setting its behaviour
 * anew before each action. Both overloads share one loop, which stops at a decision or at the
 * action limit.
 */
#include "combat_engine/ai/auto_battle.h"

namespace Zendra::Vantorra::Combat {
namespace {

// Needs a turn in process: when no team is set, the current combatant is dereferenced unchecked.
bool AreHeroesActing(const CombatState& state) {
  const TurnOrderState& turnOrder = state.CurrentTurnOrder();
  return turnOrder.CurrentTeam() ? turnOrder.CurrentTeam() == &state.Players()
                                 : IsPlayer(*turnOrder.CurrentCombatant());
}

template <class TAi, class TAction>
BattleOutcome Play(CombatManagerOf<TAction>& manager, const AutoBattleOptions& options) {
  const CombatState& state = manager.State();
  TAi ai;
  manager.EnsureTurnInProcess();
  for (int count = 0; count < options.MaxActions && GetOutcome(state) == BattleOutcome::Undecided; ++count) {
    ai.SetBehaviour(AreHeroesActing(state) ? options.PlayerBehaviour : AiBehaviour::Normal);
    // A team that clears a wave with moves left has to pass before the next wave can start.
    manager.Execute(IsCurrentWaveCompleted(state) ? TAction() : ai.Execute(state));
    // Starting the next turn can itself decide the battle, so this comes before the loop looks at
    // the outcome again.
    manager.EnsureTurnInProcess();
  }
  return GetOutcome(state);
}

}  // namespace

BattleOutcome PlayWithAi(Hybrid::CombatManager& manager, const AutoBattleOptions& options) {
  return Play<Hybrid::AiInputStrategy>(manager, options);
}

BattleOutcome PlayWithAi(Classic::CombatManager& manager, const AutoBattleOptions& options) {
  return Play<Classic::AiInputStrategy>(manager, options);
}

}  // namespace Zendra::Vantorra::Combat
