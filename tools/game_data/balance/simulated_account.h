#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "commons/math/random.h"
#include "rules/players/player_profile.h"
#include "rules/progression/progression_configs.h"
#include "tools/game_data/balance/arena.h"

namespace Zendra::Vantorra::Authoring {

/// What the loot table of a dungeon that is played again pays on average, "once" items left out, with each resource
/// weighed by `worth`. The dungeon's fixed gold and experience are not counted.
double RepeatLoot(const GameData& data, const Dungeon& dungeon, const std::function<double(const std::string&)>& worth);

/// A player's account as the server keeps it, changed only as the rules change it: the first team, the balances, the
/// player level, the claimed "once" items and the best rating of each dungeon.
class SimulatedAccount {
 public:
  SimulatedAccount(Arena& arena, int seed);

  Lineup& Heroes() { return _heroes; }
  std::int64_t& Balance(const std::string& resourceId) { return _balances[resourceId]; }
  int Level() const { return _level; }
  int Rating(const Dungeon& dungeon) const;

  /// The most powerful team of the heroes that the dungeon admits; empty when it admits none.
  Lineup StrongestTeamFor(const Dungeon& dungeon);
  /// A battle with the strongest team. A win is paid; a defeat costs nothing.
  BattleReport Fight(const Dungeon& dungeon);
  /// Pays a won battle or a quick loot as the server does, then takes the one player level that the client asks for
  /// on its return.
  void Collect(const Dungeon& dungeon);

  /// Unlocks each hero whose tokens the account holds, as a player does once the hero's button lights up. The heroes
  /// that it unlocked.
  std::vector<Guid> UnlockWhatTokensAllow();
  bool Promote(PlayerCombatant& hero);
  bool LevelUp(PlayerCombatant& hero);
  /// Raises the lowest level, of the heroes in `among` when it names any, for as long as that can be paid, then
  /// promotes every hero as far as its tokens go. Whether it bought anything.
  bool UpgradeEvenly(std::span<const Guid> among = {});
  /// The same, but the most powerful hero is served first, and the next only with what is left.
  bool UpgradeStrongestFirst();

  /// What the dungeon pays when it is played again, in gold at the game's own prices: its gold, potions and tokens of
  /// the team's heroes, ignoring "once" items.
  double RepeatValue(const Dungeon& dungeon) const;

  /// The smallest rise in a hero's power that a promotion gave, as a share of the power before it.
  double SmallestPromotionGain() const { return _smallestPromotionGain; }
  /// Whether a hero has the last star of its rarity.
  bool HasAHeroAtItsLastStar() const;

 private:
  const std::vector<StarRatingRequirement>& StarLadder(const PlayerCombatant& hero) const;
  void Receive(const std::vector<ResourceQuantity>& amounts);
  bool TryPay(const std::vector<ResourceQuantity>& price);

  Arena& _arena;
  const GameData& _data;
  const PlayerResourceConfig _resources = _data.Config<PlayerResourceConfig>();
  const PlayerLevelingConfig _playerLevels = _data.Config<PlayerLevelingConfig>();
  const LevelingConfig _heroLevels = _data.Config<LevelingConfig>();
  const StarRatingConfig _stars = _data.Config<StarRatingConfig>();
  std::unique_ptr<IRandom> _random;
  Lineup _heroes;
  std::map<std::string, std::int64_t> _balances;
  std::map<std::string, int> _ratings;
  std::vector<Guid> _claimed;
  int _level = 1;
  double _smallestPromotionGain = 1;
};

}  // namespace Zendra::Vantorra::Authoring
