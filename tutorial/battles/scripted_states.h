#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat_engine/state/combat_state.h"
#include "combat_engine/state/state_factory.h"
#include "commons/json/json_equality_comparer.h"
#include "commons/repositories/config.h"
#include "tutorial/battles/director_blueprints.h"

// The engine never acts in a scripted battle, so these make its states by hand.
namespace Zendra::Vantorra::Game::Tutorial {

/// A dungeon whose current wave is set, not reached.
class FtueDungeonState final : public DungeonState {
 public:
  using DungeonState::DungeonState;

  void SetCurrentWave(int index) { _wave = AllWaves().at(index).get(); }
  WaveState* CurrentWave() const override { return _wave; }

 private:
  WaveState* _wave = nullptr;
};

/// The initial stats, but for one.
class FtueStatsState final : public StatsState {
 public:
  FtueStatsState(const Stats& initialStats, const StatusEffectState* origin, Stat stat, FixedPoint value)
      : StatsState(initialStats) {
    SetCurrentStat(origin, stat, value);
  }

  void SetCurrentStat(const StatusEffectState* origin, Stat stat, FixedPoint value) { SetStat(origin, stat, value); }
};

/// Just enough configuration to make a hero of the first level without the server's. Any other record has its defaults.
class FtueReadOnlyConfigHandler final : public IReadOnlyConfigHandler {
 public:
  FtueReadOnlyConfigHandler();

  Shared<ConfigItem> GetItem(const std::string& configKey) const override;
  const DefaultEqualityComparer<ConfigItem>& EqualityComparer() const override { return _comparer; }

 private:
  const IJsonSerializer& Serializer() const override;
  template <class T>
  void Add(const T& config);

  std::map<std::string, Shared<ConfigItem>> _items;
  JsonEqualityComparer<ConfigItem> _comparer;
};

/// A copy with that health and otherwise its initial stats. The presentation moves over to it.
std::shared_ptr<CombatantState> CreateCombatantStateWithCorrectStat(CombatantState& state, FixedPoint health);

}  // namespace Zendra::Vantorra::Game::Tutorial
