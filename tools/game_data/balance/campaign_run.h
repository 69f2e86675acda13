#pragma once

#include <cstdint>
#include <vector>

#include "tools/game_data/balance/arena.h"

namespace Zendra::Vantorra::Authoring {

/// The dungeons of the campaign islands, in the order of play.
std::vector<const Dungeon*> CampaignDungeons(const GameData& data);

/// How a simulated player got past one dungeon.
struct Milestone {
  const Vantorra::Dungeon* Dungeon;
  /// The heroes that won it.
  Lineup Team;
  int Defeats = 0;
  /// Wins in the dungeon before it that were needed to grow strong enough.
  int Replays = 0;
  /// On won battles so far, this one's included.
  std::int64_t EnergySpent = 0;
};

/// Plays the campaign in one sitting as the plainest of players: with the first team, spending only what battles and
/// player levels pay, and only on level-ups and promotions, and never waiting for energy. Ends early where the player
/// is stuck.
std::vector<Milestone> RunCampaign(Arena& arena, int seed);

}  // namespace Zendra::Vantorra::Authoring
