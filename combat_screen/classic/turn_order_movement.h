#pragma once

#include <memory>
#include <vector>

#include "combat_engine/state/combatant_state.h"
#include "combat_scene/model/namespaces.h"
#include "commons/event.h"

namespace Zendra::Vantorra::Combat {
class CombatManagerBase;
class TurnOrderState;
}  // namespace Zendra::Vantorra::Combat

namespace Zendra::Vantorra::Game::Core::Combats {

enum class TurnOrderMovementCommandType { Enter, Move, Exit, Die };
BOOST_DESCRIBE_ENUM(TurnOrderMovementCommandType, Enter, Move, Exit, Die)

/// One step of one portrait in the turn-order bar.
struct TurnOrderMovementCommand {
  TurnOrderMovementCommandType Type = TurnOrderMovementCommandType::Enter;
  std::shared_ptr<const Combat::CombatantState> CombatantState;
  /// The slot that it starts from, or enters.
  int CurrentIndex = 0;
  /// The slot in which a `Move` ends.
  int NextIndex = -1;
};

/// Knows whom each slot of the turn-order bar shows, and works out the steps to the next turn's order.
class TurnOrderMovementController {
 public:
  TurnOrderMovementController(CombatManagerBase& combatManager, int numSlots);
  TurnOrderMovementController(const TurnOrderMovementController&) = delete;

  /// Deaths come first, then the exit of whoever has acted, the moves, and the entries.
  std::vector<TurnOrderMovementCommand> ResolveChanges(const TurnOrderState& currentTurnOrder);
  void Clear();
  void Terminate() { _waveStarts.Dispose(); }

 private:
  /// Null for an empty slot.
  std::vector<const CombatantState*> _combatants;
  Subscription _waveStarts;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
