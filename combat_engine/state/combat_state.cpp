/*
 * Ties heroes, waves and turn order into one battle and tells how it stands. Waves are entered one
 * at a time through `NextWave`; until its first call there is no current wave, and lookups by id
 * see just the heroes. Whether a side has fallen is read afresh from its members' health, so no
 * flag has to be kept in step.
 */
#include "combat_engine/state/combat_state.h"

#include <algorithm>
#include <cstddef>

#include "commons/errors.h"
#include "commons/math/random.h"

namespace Zendra::Vantorra::Combat {

TeamState::TeamState(std::vector<std::shared_ptr<CombatantState>> combatants) : _owned(std::move(combatants)) {
  _combatants.reserve(_owned.size());
  for (const auto& combatant : _owned) {
    if (!combatant) throw ArgumentNullException("combatant");
    _combatants.push_back(combatant.get());
  }
}

// An empty team counts as dead, since `all_of` holds for no elements.
bool TeamState::AllDead() const {
  return std::ranges::all_of(_combatants, [](const auto* each) { return IsDead(*each); });
}

bool DungeonState::IsCompleted() const {
  if (_allWaves.empty()) throw InvalidOperationException("Sequence contains no elements");
  // Looks at the last wave alone, whatever the state of the earlier ones.
  return _allWaves.back()->IsCompleted();
}

void DungeonState::NextWave() {
  const auto next = static_cast<std::size_t>(_currentWaveIndex + 1);
  // Checked before anything changes, so a failed call leaves wave and index as they were. The
  // first call goes from -1 to 0.
  if (next >= _allWaves.size()) throw ArgumentOutOfRangeException("index", "There is no further wave.");
  _currentWave = _allWaves[next].get();
  ++_currentWaveIndex;
}

CombatState::CombatState(std::unique_ptr<DungeonState> dungeon, TeamState players)
    : CombatState(std::move(dungeon), std::move(players), nullptr) {}

// `_random` must stay declared before `_currentTurnOrder`, which takes its raw pointer during
// initialisation.
CombatState::CombatState(std::unique_ptr<DungeonState> dungeon, TeamState players, std::unique_ptr<IRandom> random)
    : _dungeon(std::move(dungeon)),
      _players(std::move(players)),
      _random(std::move(random)),
      _currentTurnOrder(_random.get()) {
  if (!_dungeon) throw ArgumentNullException("Dungeon");
}

CombatState::~CombatState() = default;

CombatantState* GetCombatant(const CombatState& state, const Guid& id) {
  if (CombatantState* hero = GetCombatant(state.Players().Combatants(), id)) return hero;
  const WaveState* wave = state.Dungeon().CurrentWave();
  return wave ? GetCombatant(wave->Npcs().Combatants(), id) : nullptr;
}

bool IsCurrentWaveCompleted(const CombatState& state) {
  const WaveState* wave = state.Dungeon().CurrentWave();
  return wave && wave->IsCompleted();
}

BattleOutcome GetOutcome(const CombatState& state) {
  if (state.Players().AllDead()) return BattleOutcome::Lost;
  return state.Dungeon().IsCompleted() ? BattleOutcome::Won : BattleOutcome::Undecided;
}

}  // namespace Zendra::Vantorra::Combat
