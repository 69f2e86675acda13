#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "combat_engine/state/combatant_state.h"
#include "combat_engine/state/state_base.h"
#include "combat_engine/state/turn_order_state.h"
#include "commons/guid.h"
#include "rules/world/dungeon.h"

namespace Zendra::Vantorra::Combat {

class CombatManagerBase;

/// The heroes, or the enemies of one wave.
class TeamState final : public StateBase {
 public:
  explicit TeamState(std::vector<std::shared_ptr<CombatantState>> combatants);

  const CombatantList& Combatants() const { return _combatants; }
  const std::vector<std::shared_ptr<CombatantState>>& SharedCombatants() const { return _owned; }
  bool AllDead() const;

 private:
  std::vector<std::shared_ptr<CombatantState>> _owned;
  CombatantList _combatants;
};

class WaveState final : public StateBase {
 public:
  WaveState(Vantorra::Wave wave, TeamState npcs) : _wave(std::move(wave)), _npcs(std::move(npcs)) {}

  const Vantorra::Wave& Wave() const { return _wave; }
  TeamState& Npcs() { return _npcs; }
  const TeamState& Npcs() const { return _npcs; }
  bool IsCompleted() const { return _npcs.AllDead(); }

 private:
  Vantorra::Wave _wave;
  TeamState _npcs;
};

class DungeonState : public StateBase {
 public:
  DungeonState(Vantorra::Dungeon dungeon, std::vector<std::shared_ptr<WaveState>> waves)
      : _dungeon(std::move(dungeon)), _allWaves(std::move(waves)) {}
  virtual ~DungeonState() = default;

  const Vantorra::Dungeon& Dungeon() const { return _dungeon; }
  /// In the order in which they are fought.
  const std::vector<std::shared_ptr<WaveState>>& AllWaves() const { return _allWaves; }
  /// Null and -1 before the first wave.
  virtual WaveState* CurrentWave() const { return _currentWave; }
  int CurrentWaveIndex() const { return _currentWaveIndex; }

  bool IsCompleted() const;
  void NextWave();

 private:
  Vantorra::Dungeon _dungeon;
  std::vector<std::shared_ptr<WaveState>> _allWaves;
  WaveState* _currentWave = nullptr;
  int _currentWaveIndex = -1;
};

/// One battle. It is built once and then changed in place, so pointers into it hold for as long as it lives.
class CombatState final : public StateBase, public std::enable_shared_from_this<CombatState> {
 public:
  /// A state that is only shown needs no generator.
  CombatState(std::unique_ptr<DungeonState> dungeon, TeamState players);
  CombatState(std::unique_ptr<DungeonState> dungeon, TeamState players, std::unique_ptr<IRandom> random);
  ~CombatState();

  DungeonState& Dungeon() { return *_dungeon; }
  const DungeonState& Dungeon() const { return *_dungeon; }
  TeamState& Players() { return _players; }
  const TeamState& Players() const { return _players; }
  TurnOrderState& CurrentTurnOrder() { return _currentTurnOrder; }
  const TurnOrderState& CurrentTurnOrder() const { return _currentTurnOrder; }
  IRandom& Random() { return _currentTurnOrder.Random(); }

  /// Null before a manager has taken the state, and after that manager has gone.
  CombatManagerBase* Manager() const { return _manager; }
  void SetManager(CombatManagerBase* manager) { _manager = manager; }

 private:
  std::unique_ptr<DungeonState> _dungeon;
  TeamState _players;
  std::unique_ptr<IRandom> _random;
  TurnOrderState _currentTurnOrder;
  CombatManagerBase* _manager = nullptr;
};

struct CombatEventArgs {
  CombatState* Combat = nullptr;
};

/// The hero or enemy of the current wave with that id, or null.
CombatantState* GetCombatant(const CombatState& state, const Guid& id);
bool IsCurrentWaveCompleted(const CombatState& state);

enum class BattleOutcome { Undecided, Won, Lost };
/// A battle in which both sides fall is lost.
BattleOutcome GetOutcome(const CombatState& state);

}  // namespace Zendra::Vantorra::Combat
