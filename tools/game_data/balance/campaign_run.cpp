#include "tools/game_data/balance/campaign_run.h"

#include "tools/game_data/balance/simulated_account.h"

namespace Zendra::Vantorra::Authoring {
namespace {

/// Defeats in a row after which the player goes back to earn more.
constexpr int Patience = 3;

class SimulatedPlayer {
 public:
  SimulatedPlayer(Arena& arena, int seed) : _account(arena, seed) {}

  /// None when the player can neither win the dungeon nor earn anything in the one before.
  std::optional<Milestone> Conquer(const Dungeon& dungeon, const Dungeon* previous) {
    Milestone milestone{&dungeon};
    for (Milestone replay{previous}; !TryToWin(milestone); ++milestone.Replays) {
      if (!previous || !(TryToWin(replay) || TryToWin(replay))) return std::nullopt;
    }
    milestone.EnergySpent = _energySpent;
    return milestone;
  }

 private:
  bool TryToWin(Milestone& attempt) {
    const Dungeon& dungeon = *attempt.Dungeon;
    _account.UpgradeEvenly();
    attempt.Team = _account.StrongestTeamFor(dungeon);
    if (attempt.Team.empty()) return false;
    for (int tries = 0; tries < Patience; ++tries, ++attempt.Defeats) {
      // Energy is the clock's business: this player never waits for it.
      _account.Balance(EnergyId) = std::max<std::int64_t>(_account.Balance(EnergyId), dungeon.Cost->ResourceAmount);
      if (_account.Fight(dungeon).Outcome == Combat::BattleOutcome::Won) {
        _energySpent += dungeon.Cost->ResourceAmount;
        return true;
      }
    }
    return false;
  }

  SimulatedAccount _account;
  std::int64_t _energySpent = 0;
};

}  // namespace

std::vector<const Dungeon*> CampaignDungeons(const GameData& data) {
  std::vector<const Dungeon*> dungeons;
  for (const Island& island : data.Islands) {
    // The map tells the tutorial's island by its id, too.
    if (island.Type != IslandType::Regular || island.Id.find("FTUE") != std::string::npos) continue;
    for (const std::string& id : island.MapNodeIds) dungeons.push_back(FindRecord(data.Dungeons, id));
  }
  return dungeons;
}

std::vector<Milestone> RunCampaign(Arena& arena, int seed) {
  SimulatedPlayer player(arena, seed);
  std::vector<Milestone> milestones;
  for (const Dungeon* dungeon : CampaignDungeons(arena.Data())) {
    const auto milestone = player.Conquer(*dungeon, milestones.empty() ? nullptr : milestones.back().Dungeon);
    if (!milestone) break;
    milestones.push_back(*milestone);
  }
  return milestones;
}

}  // namespace Zendra::Vantorra::Authoring
