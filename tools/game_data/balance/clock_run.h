#pragma once

#include <string>
#include <vector>

#include "tools/game_data/balance/arena.h"

namespace Zendra::Vantorra::Authoring {

enum class PlayStyle {
  /// Fights the next dungeon, and upgrades its team after each win and when it has lost twice. Goes back one dungeon
  /// when upgrades do not help.
  Story,
  /// Quick-loots the best-paying three-star dungeon whenever its energy allows, and spends everything on its
  /// strongest heroes first.
  Farmer,
};

/// How one campaign island went for a player on the clock.
struct IslandPace {
  std::string IslandId;
  double HoursPlayed = 0;
  /// Time in which the player could do nothing but wait for energy.
  double HoursWaited = 0;
  int Battles = 0;
  int QuickLoots = 0;
  int Wins = 0;
  int Defeats = 0;
  /// The team that won the island's last dungeon, and that dungeon's least team power.
  int TeamPower = 0;
  int Gate = 0;
  int GemsOnRefills = 0;
  /// Whether a hero had the last star of its rarity when the island was finished.
  bool HeroAtLastStar = false;
};

/// One battle that a player on the clock fought, and the time it took at the modelled pace.
struct TimedBattle {
  const Vantorra::Dungeon* Dungeon = nullptr;
  BattleReport Report;
  double Minutes = 0;
};

/// A hero that the player unlocked on the way, and how long it took to earn a place on the team.
struct HeroArrival {
  const Character* Hero = nullptr;
  /// The dungeon whose loot completed its tokens.
  std::string DungeonId;
  /// Its power when unlocked, and that of the weakest hero of the team that the player fielded then.
  int Power = 0;
  int WeakestFielded = 0;
  /// The battles fought since it was unlocked, up to the first in which it fought and that one included; and its power
  /// in that battle, 0 while it never fought.
  int BattlesToField = 0;
  int PowerWhenFielded = 0;
};

struct ClockRun {
  /// The islands that the player finished, and the one where it got stuck.
  std::vector<IslandPace> Islands;
  /// Every battle, in the order fought.
  std::vector<TimedBattle> Battles;
  std::vector<HeroArrival> Arrivals;
  /// The time played, waits left out, until a hero first reached the last level that gold can buy, and the stars that
  /// it had then; 0 when none did.
  double HoursToTheLastLevel = 0;
  int StarsAtTheLastLevel = 0;
  bool Finished = false;
  /// The smallest rise in power that one of the player's promotions gave.
  double SmallestPromotionGain = 1;

  double HoursPlayed() const;
  double HoursWaited() const;
};

/// The hero that quick loot brings soonest from the stars it is unlocked with to its last, and the hours of energy
/// recharge which that takes at the best-paying dungeon for its tokens, counting nothing but the tokens it drops.
struct FarmToTheLastStar {
  const Character* Hero = nullptr;
  const Dungeon* Dungeon = nullptr;
  double Hours = 0;
};
FarmToTheLastStar QuickestFarmToTheLastStar(const GameData& data);

/// The promotion that raises a hero's power least, over every hero, every level up to the last that gold can buy, and
/// every star from the one that the hero is unlocked with to its last.
struct WeakestPromotion {
  const Character* Hero = nullptr;
  int Level = 0;
  /// The stars before the promotion.
  int Stars = 0;
  double Gain = 0;
};
WeakestPromotion FindWeakestPromotion(Arena& arena);

/// Plays the campaign from a new account, with time passing as the player plays and waits, energy coming back by the
/// rules' own recharge, and gems buying energy refills whenever the player would otherwise wait.
ClockRun PlayOnTheClock(Arena& arena, PlayStyle style, int seed);

}  // namespace Zendra::Vantorra::Authoring
