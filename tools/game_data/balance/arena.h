#pragma once

#include <vector>

#include "combat_engine/hybrid/combat_manager.h"
#include "combat_engine/state/state_factory.h"
#include "rules/combatants/stats_calculator.h"
#include "rules/player_repositories.h"
#include "tools/game_data/balance/record_shelf.h"
#include "tools/game_data/game_data.h"

namespace Zendra::Vantorra::Authoring {

using Lineup = std::vector<PlayerCombatant>;

/// How one card battle went.
struct BattleReport {
  Combat::BattleOutcome Outcome = Combat::BattleOutcome::Undecided;
  /// Three stars, less one for each fallen hero; 0 for a battle that was not won.
  int Rating = 0;
  /// Moves of both sides, passes included.
  int Actions = 0;
  /// The heroes' turns, and the cards that each side played: what sets how long the battle takes to play.
  int Turns = 0;
  int HeroCards = 0;
  int EnemyCards = 0;
};

/// Runs the real rules and the real engine on the game's records, with the AI playing both sides.
class Arena final : private IReadOnlyPlayerTeamRepository {
 public:
  explicit Arena(const GameData& data);

  const GameData& Data() const { return _data; }

  /// The hero as it is unlocked.
  PlayerCombatant NewHero(const Guid& characterId);
  Lineup NewPlayersTeam();
  /// The heroes that an event dungeon calls for, at the least level and stars that it accepts.
  Lineup WeakestEventTeam(const Dungeon& dungeon);
  /// Brings stats and power up to date with the hero's level and stars.
  void Recalculate(PlayerCombatant& hero);

  /// Whether the heroes meet the dungeon's conditions on a team.
  bool Admits(const Dungeon& dungeon, const Lineup& team);

  // None asks whether the team is admitted.
  Combat::BattleOutcome FightWithCards(const Dungeon& dungeon, const Lineup& team, int seed);
  BattleReport PlayWithCards(const Dungeon& dungeon, const Lineup& team, int seed);
  Combat::BattleOutcome FightClassic(const Dungeon& dungeon, const Lineup& team, int seed);

  /// The percentage of card battles won, over the seeds from 1 to `battles`.
  int WinRate(const Dungeon& dungeon, const Lineup& team, int battles);

 private:
  Shared<PlayerTeam> Get(const Guid&) override { return nullptr; }
  std::vector<PlayerCombatant> GetCombatants(const Guid&) override { return _fielded; }

  Combat::CombatContext Field(const Dungeon& dungeon, const Lineup& team, int seed);

  const GameData& _data;
  RecordShelf<Ability> _abilities;
  RecordShelf<Character> _characters;
  RecordShelf<Dungeon> _dungeons;
  RecordShelf<EntryRequirements> _requirements;
  RecordShelf<ConfigItem> _configItems;
  ReadOnlyConfigHandler _configs;
  StatsCalculator _calculator;
  Combat::CombatStateFactory _states;
  Combat::Hybrid::CombatControllerFactory _cardControllers;
  Lineup _fielded;
};

}  // namespace Zendra::Vantorra::Authoring
