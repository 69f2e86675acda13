#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "combat_engine/state/combatant_state.h"
#include "combat_engine/state/state_base.h"
#include "commons/guid.h"

namespace Zendra::Commons::System {
class IRandom;
}

namespace Zendra::Vantorra::Combat {

class TeamState;

/// The targets that an action names. None keeps the last selection; an empty list clears it.
using Selection = std::optional<std::vector<Guid>>;

/// Who acts, and at whom.
class TurnOrderState : public StateBase {
 public:
  explicit TurnOrderState(IRandom* random = nullptr) : _random(random) {}

  IRandom& Random() const;

  int Position() const { return _position; }
  /// Steps on and forgets the turn's random picks, which nothing else does. False past the end of the list.
  bool MoveNext();
  void Reset() { _position = -1; }

  /// Either may be null.
  CombatantState* CurrentCombatant() const { return _currentCombatant; }
  TeamState* CurrentTeam() const { return _currentTeam; }
  void SetCurrentCombatant(CombatantState* combatant) { _currentCombatant = combatant; }
  void SetCurrentTeam(TeamState* team) { _currentTeam = team; }

  /// Both sides of the current wave, the dead included.
  const CombatantList& Combatants() const { return _combatants; }
  void SetCombatants(CombatantList combatants) { _combatants = std::move(combatants); }

  const CombatantList& SelectedCombatants() const { return _selectedCombatants; }
  /// Selects those of the ids that the current combatant may aim at, allies first.
  void SelectCombatants(const Selection& ids);

  /// Null, and no draw, when there is no candidate. With `randomPerTurn` the first pick stands until `MoveNext`.
  CombatantState* GetRandomAliveAlly(bool randomPerTurn);
  CombatantState* GetRandomDeadAlly(bool randomPerTurn);
  CombatantState* GetRandomAliveEnemy(bool randomPerTurn);

 private:
  template <class Predicate>
  CombatantState* GetRandomCombatant(CombatantState*& cached, bool randomPerTurn, Predicate isCandidate);

  CombatantState* _randomAliveAlly = nullptr;
  CombatantState* _randomDeadAlly = nullptr;
  CombatantState* _randomAliveEnemy = nullptr;
  IRandom* _random;
  int _position = -1;
  CombatantState* _currentCombatant = nullptr;
  TeamState* _currentTeam = nullptr;
  CombatantList _combatants;
  CombatantList _selectedCombatants;
};

// Allies and enemies are those of the current combatant, so these fail while there is none.

bool IsAlly(const TurnOrderState& turnOrder, const CombatantState& combatant);
CombatantList GetAllies(const TurnOrderState& turnOrder);
CombatantList GetEnemies(const TurnOrderState& turnOrder);
/// All allies, then the enemies that may be aimed at.
CombatantList GetTargetable(const TurnOrderState& turnOrder);
/// Fails unless exactly one of that side is selected.
CombatantState& GetSelectedAlly(const TurnOrderState& turnOrder);
CombatantState& GetSelectedEnemy(const TurnOrderState& turnOrder);
/// Who acts `index` turns after the current combatant, going round and passing over the dead.
CombatantState& GetCombatantByTurnOrder(const TurnOrderState& turnOrder, int index);

CombatantState* GetCombatant(const TurnOrderState& turnOrder, const Guid& id);

}  // namespace Zendra::Vantorra::Combat
