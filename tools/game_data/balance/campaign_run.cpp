#include "tools/game_data/balance/campaign_run.h"

#include "commons/math/random.h"
#include "rules/loot/rewards_processor.h"
#include "rules/players/player_profile.h"
#include "rules/progression/progression_configs.h"

namespace Zendra::Vantorra::Authoring {
namespace {

/// Defeats in a row after which the player goes back to earn more.
constexpr int Patience = 3;

class SimulatedPlayer {
 public:
  SimulatedPlayer(Arena& arena, int seed)
      : _arena(arena),
        _data(arena.Data()),
        _random(MT64RandomFactory::Instance().Create(seed)),
        _heroes(arena.NewPlayersTeam()) {
    for (const PlayerResource& balance : _resources.DefaultResources) _balances[balance.ResourceId] = balance.Amount;
  }

  /// None when the player can neither win the dungeon nor earn anything in the one before.
  std::optional<Milestone> Conquer(const Dungeon& dungeon, const Dungeon* previous) {
    Milestone milestone{&dungeon};
    for (Milestone replay{previous}; !TryToWin(milestone); ++milestone.Replays) {
      if (!previous || !(TryToWin(replay) || TryToWin(replay))) return std::nullopt;
    }
    milestone.EnergyLeft = _balances[EnergyId];
    return milestone;
  }

 private:
  bool TryToWin(Milestone& attempt) {
    const Dungeon& dungeon = *attempt.Dungeon;
    Upgrade();
    attempt.Team = StrongestTeamFor(dungeon);
    if (attempt.Team.empty() || _balances[dungeon.Cost->ResourceId] < dungeon.Cost->ResourceAmount) return false;
    for (int tries = 0; tries < Patience; ++tries, ++attempt.Defeats) {
      if (_arena.FightWithCards(dungeon, attempt.Team, _random->Next()) == Combat::BattleOutcome::Won) {
        Collect(dungeon);
        return true;
      }
    }
    return false;
  }

  Lineup StrongestTeamFor(const Dungeon& dungeon) {
    Lineup best;
    for (unsigned members = 1; members < 1u << _heroes.size(); ++members) {
      Lineup team;
      for (std::size_t i = 0; i < _heroes.size(); ++i) {
        if (members >> i & 1) team.push_back(_heroes[i]);
      }
      if (GetTeamPower(team) > GetTeamPower(best) && _arena.Admits(dungeon, team)) best = team;
    }
    return best;
  }

  void Collect(const Dungeon& dungeon) {
    const DungeonRewards& rewards = *dungeon.Rewards;
    RewardsProcessor roll(FindRecord(_data.LootTables, rewards.LootTable->LootTableId)->Items, *_random, nullptr,
                          _claimed);
    const LootTables::Result& loot = roll.Process(1);
    for (const LootTableItem& item : loot.UniqueClaims) _claimed.push_back(item.Id);
    Receive(loot.Rewards.Entries());
    Receive({{_resources.SoftCurrencyResourceId, rewards.SoftCurrencyAmount},
             {_resources.PlayerExperienceResourceId, rewards.PlayerExperience}});
    _balances[dungeon.Cost->ResourceId] -= dungeon.Cost->ResourceAmount;

    // The client asks for one level each time it returns from a battle, and never for the last.
    if (_level + 1 < _playerLevels.GetMaxLevel()) {
      const PlayerLevel& next = _playerLevels.GetLevel(_level + 1);
      if (_balances[_resources.PlayerExperienceResourceId] >= next.XpRequired) {
        _level = next.Level;
        Receive(next.Rewards);
      }
    }
  }

  void Upgrade() {
    for (PlayerCombatant& hero : _heroes) {
      while (Promote(hero)) continue;
    }
    while (LevelUp(*std::ranges::min_element(_heroes, {}, &PlayerCombatant::Level))) continue;
  }

  bool Promote(PlayerCombatant& hero) {
    const HeroAttributes& attributes = FindRecord(_data.Characters, hero.CharacterId)->Hero();
    const auto& ladder =
        std::ranges::find(_stars.StarRatingRequirements, attributes.Rarity, &StarRatingRequirements::Rarity)
            ->Requirements;
    const auto price = std::ranges::find(ladder, hero.Stars + 1, &StarRatingRequirement::Stars);
    if (price == ladder.end() || !TryPay({{attributes.TokenResourceId, price->TokensToUnlock}})) return false;
    ++hero.Stars;
    _arena.Recalculate(hero);
    return true;
  }

  bool LevelUp(PlayerCombatant& hero) {
    const auto& ladder = _heroLevels.LevelingRequirements;
    const auto price = std::ranges::find(ladder, hero.Level + 1, &LevelRequirements::Level);
    if (price == ladder.end() || !TryPay({{_resources.XpPotionResourceId, price->Potions},
                                          {_resources.SoftCurrencyResourceId, price->SoftCurrency}})) {
      return false;
    }
    ++hero.Level;
    _arena.Recalculate(hero);
    return true;
  }

  void Receive(const std::vector<ResourceQuantity>& amounts) {
    for (const ResourceQuantity& amount : amounts) _balances[amount.ResourceId] += amount.Quantity;
  }

  bool TryPay(const std::vector<ResourceQuantity>& price) {
    if (std::ranges::any_of(price, [&](auto& part) { return _balances[part.ResourceId] < part.Quantity; }))
      return false;
    for (const ResourceQuantity& part : price) _balances[part.ResourceId] -= part.Quantity;
    return true;
  }

  Arena& _arena;
  const GameData& _data;
  const PlayerResourceConfig _resources = _data.Config<PlayerResourceConfig>();
  const PlayerLevelingConfig _playerLevels = _data.Config<PlayerLevelingConfig>();
  const LevelingConfig _heroLevels = _data.Config<LevelingConfig>();
  const StarRatingConfig _stars = _data.Config<StarRatingConfig>();
  std::unique_ptr<IRandom> _random;
  Lineup _heroes;
  std::map<std::string, std::int64_t> _balances;
  std::vector<Guid> _claimed;
  int _level = 1;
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
