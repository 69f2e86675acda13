#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/stress/sitting.h"

namespace Zendra::Vantorra::Game::Stress {

/// Plays the campaign by taps alone, with the first four heroes. It reads the client's models only to decide.
class CampaignBot {
 public:
  struct Level {
    std::string DungeonId;
    std::string IslandName;
    /// On its island, from 0.
    int Index = 0;
  };

  /// How the last battle went: the heroes' turns, the cards that each side played, the stars (0 for a defeat) and
  /// the game time from the tap on Ready to the end screen.
  struct Battle {
    int Turns = 0;
    int HeroCards = 0;
    int EnemyCards = 0;
    int Stars = 0;
    double Seconds = 0;
  };

  explicit CampaignBot(RunningGame& game) : _game(game) {}

  static std::vector<Level> Levels();

  /// From the main screen and back to it, after waiting for its energy. False when the battle is lost, or the team is
  /// not admitted.
  bool Win(const Level& level);
  /// Promotes whoever can be, and spends gold and potions on the lowest heroes.
  void RaiseHeroes();

  int Battles() const { return _battles; }
  const Battle& LastBattle() const { return _lastBattle; }
  /// Game time in which the player was away, waiting for energy.
  double SecondsWaited() const { return _secondsWaited; }
  std::int64_t GemsOnRefills() const { return _gemsOnRefills; }

 private:
  void WaitForEnergy(const Level& level);
  void FillTheTeam();
  void PlayTheBattle();

  RunningGame& _game;
  int _battles = 0;
  Battle _lastBattle;
  double _secondsWaited = 0;
  std::int64_t _gemsOnRefills = 0;
};

}  // namespace Zendra::Vantorra::Game::Stress
