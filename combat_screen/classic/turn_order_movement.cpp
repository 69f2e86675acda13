/*
 * Compares the bar's slots with the coming turn order and returns the commands that lead from one
 * to the other. The slots are updated along with the commands, so each call builds on the result
 * of the last; a new wave empties them.
 */
#include "combat_screen/classic/turn_order_movement.h"

#include <algorithm>
#include <utility>

#include "combat_engine/combat_manager.h"
#include "combat_engine/state/turn_order_state.h"

namespace Zendra::Vantorra::Game::Core::Combats {

TurnOrderMovementController::TurnOrderMovementController(CombatManagerBase& combatManager, int numSlots)
    : _combatants(numSlots), _waveStarts(combatManager.WaveStarted.Subscribe([this](const auto&) { Clear(); })) {}

std::vector<TurnOrderMovementCommand> TurnOrderMovementController::ResolveChanges(
    const TurnOrderState& currentTurnOrder) {
  using enum TurnOrderMovementCommandType;
  auto& slots = _combatants;
  const int count = static_cast<int>(slots.size());
  std::vector<const CombatantState*> next;
  for (int i = 0; i < count; ++i) next.push_back(&GetCombatantByTurnOrder(currentTurnOrder, i));

  std::vector<TurnOrderMovementCommand> commands;
  const auto leave = [&](TurnOrderMovementCommandType type, int slot, int to = -1) {
    // The slots hold plain pointers, but a command may wait in a queue, so it shares ownership of
    // its combatant.
    commands.push_back({type, std::exchange(slots[slot], nullptr)->shared_from_this(), slot, to});
  };

  for (int i = 0; i < count; ++i) {
    if (slots[i] && IsDead(*slots[i])) leave(Die, i);
  }
  // Whoever acts again at once keeps slot 0 and gets no exit.
  if (count > 0 && slots[0] && slots[0] != next[0]) leave(Exit, 0);
  for (int i = 0, lowest = 0; i < count; ++i) {
    for (int j = i - 1; slots[i] && j >= lowest; --j) {
      if (next[j] != slots[i]) continue;
      // Must precede leave(), which empties slot i. From A B C to B C D, A exits, B moves 1 to 0,
      // C moves 2 to 1, and D enters at 2.
      slots[j] = slots[i];
      lowest = j;
      leave(Move, i, j);
    }
  }
  for (int i = 0; i < count; ++i) {
    if (slots[i]) continue;
    slots[i] = next[i];
    commands.push_back({Enter, next[i]->shared_from_this(), i});
  }
  return commands;
}

void TurnOrderMovementController::Clear() { std::ranges::fill(_combatants, nullptr); }

}  // namespace Zendra::Vantorra::Game::Core::Combats
