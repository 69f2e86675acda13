/*
 * Keeps the books of one simulated player and changes them as it fights, loots and upgrades. A won
 * fight and a quick loot share one collection step, which rolls the loot, pays it in and charges
 * the dungeon's cost. Unlocks, promotions and level-ups then spend the balances through a single
 * all-or-nothing payment, and power is recalculated after each step because the choice of team
 * depends on it. One seeded generator feeds both battles and loot, so the order of calls shapes a
 * run.
 */
#include "tools/game_data/balance/simulated_account.h"

#include <algorithm>
#include <bit>

#include "commons/collections/lists.h"
#include "rules/loot/rewards_processor.h"

namespace Zendra::Vantorra::Authoring {
namespace {

/// The amount that a loot line gives on average, counting the rolls in which it does not drop.
double ExpectedAmount(const LootTableItem& item, int totalWeight) {
  // The upper bound is exclusive unless both bounds are equal: 10 to 20 averages (10 + 19) / 2 =
  // 14.5, while 10 to 10 gives 10.
  const double amount = item.MaxAmount == item.MinAmount ? item.MinAmount : (item.MinAmount + item.MaxAmount - 1) / 2.0;
  if (item.DropBehaviour == LootTables::Behaviour::Chance) return amount * item.DropValue / 100;
  // A weighted line gets its share of the total; the test avoids dividing by zero.
  return totalWeight > 0 ? amount * item.DropValue / totalWeight : 0;
}

}  // namespace

double RepeatLoot(const GameData& data, const Dungeon& dungeon,
                  const std::function<double(const std::string&)>& worth) {
  const auto& items = FindRecord(data.LootTables, dungeon.Rewards->LootTable->LootTableId)->Items;
  int totalWeight = 0;
  for (const LootTableItem& item : items) {
    // Once-only lines stay out of the total as well as the sum, so the others share the whole
    // weight: 30 and 10 beside a once-only 60 count as 3/4 and 1/4.
    if (item.DropBehaviour == LootTables::Behaviour::Weight && !item.ClaimableOnlyOnce) totalWeight += item.DropValue;
  }
  double loot = 0;
  for (const LootTableItem& item : items) {
    if (!item.ClaimableOnlyOnce) loot += ExpectedAmount(item, totalWeight) * worth(item.ResourceId);
  }
  return loot * dungeon.Rewards->LootTable->LootMultiplier;
}

SimulatedAccount::SimulatedAccount(Arena& arena, int seed)
    : _arena(arena),
      _data(arena.Data()),
      _random(MT64RandomFactory::Instance().Create(seed)),
      _heroes(arena.NewPlayersTeam()) {
  for (const PlayerResource& balance : _resources.DefaultResources) _balances[balance.ResourceId] = balance.Amount;
}

int SimulatedAccount::Rating(const Dungeon& dungeon) const {
  const auto found = _ratings.find(dungeon.Id);
  return found == _ratings.end() ? 0 : found->second;
}

Lineup SimulatedAccount::StrongestTeamFor(const Dungeon& dungeon) {
  Lineup best;
  // Each bit of members stands for one hero, so 5 (binary 101) fields the first and the third. The
  // number of teams doubles with each hero unlocked, and the shift needs fewer than 32 heroes.
  for (unsigned members = 1; members < 1u << _heroes.size(); ++members) {
    if (std::popcount(members) > static_cast<int>(PlayerTeam::MaxSize)) continue;
    Lineup team;
    for (std::size_t i = 0; i < _heroes.size(); ++i) {
      if (members >> i & 1) team.push_back(_heroes[i]);
    }
    // Admission is asked only for a team that would beat the best so far. Ties keep the earlier
    // team, and the result stays empty when no team is admitted.
    if (GetTeamPower(team) > GetTeamPower(best) && _arena.Admits(dungeon, team)) best = team;
  }
  return best;
}

BattleReport SimulatedAccount::Fight(const Dungeon& dungeon) {
  const BattleReport report = _arena.PlayWithCards(dungeon, StrongestTeamFor(dungeon), _random->Next());
  if (report.Outcome == Combat::BattleOutcome::Won) {
    // A worse win does not lower the rating. A defeat skips Collect and so costs no energy.
    _ratings[dungeon.Id] = std::max(Rating(dungeon), report.Rating);
    Collect(dungeon);
  }
  return report;
}

void SimulatedAccount::Collect(const Dungeon& dungeon) {
  const DungeonRewards& rewards = *dungeon.Rewards;
  RewardsProcessor roll(FindRecord(_data.LootTables, rewards.LootTable->LootTableId)->Items, *_random, nullptr,
                        _claimed);
  const LootTables::Result& loot = roll.Process(1);
  // Remembered so that the next roll is told what has already been claimed.
  for (const LootTableItem& item : loot.UniqueClaims) _claimed.push_back(item.Id);
  Receive(loot.Rewards.Entries());
  Receive({{_resources.SoftCurrencyResourceId, rewards.SoftCurrencyAmount},
           {_resources.PlayerExperienceResourceId, rewards.PlayerExperience}});
  // Nothing checks the balance here: the caller must have made sure that it covers the cost.
  _balances[dungeon.Cost->ResourceId] -= dungeon.Cost->ResourceAmount;

  // The client asks for one level each time it returns from a battle, and never for the last.
  if (_level + 1 < _playerLevels.GetMaxLevel()) {
    const PlayerLevel& next = _playerLevels.GetLevel(_level + 1);
    // Experience is compared but not deducted, so the requirement is a running total. Enough for
    // two levels gives one now and the next at a later Collect.
    if (_balances[_resources.PlayerExperienceResourceId] >= next.XpRequired) {
      _level = next.Level;
      Receive(next.Rewards);
    }
  }
}

const std::vector<StarRatingRequirement>& SimulatedAccount::StarLadder(const PlayerCombatant& hero) const {
  const HeroRarity rarity = FindRecord(_data.Characters, hero.CharacterId)->Hero().Rarity;
  return std::ranges::find(_stars.StarRatingRequirements, rarity, &StarRatingRequirements::Rarity)->Requirements;
}

std::vector<Guid> SimulatedAccount::UnlockWhatTokensAllow() {
  const UnlockingConfig unlocking = _data.Config<UnlockingConfig>();
  std::vector<Guid> unlocked;
  for (const Character* character : _data.Heroes()) {
    if (std::ranges::find(_heroes, character->Id, &PlayerCombatant::CharacterId) != _heroes.end()) continue;
    const HeroAttributes& attributes = character->Hero();
    // TryPay both tests and pays, so when it succeeds the hero must be added. The roster grows
    // here, so do not hold pointers to heroes across this call.
    if (!TryPay({{attributes.TokenResourceId, unlocking.GetThreshold(attributes.Rarity).TokensToUnlock}})) continue;
    _heroes.push_back(_arena.NewHero(character->Id));
    unlocked.push_back(character->Id);
  }
  return unlocked;
}

bool SimulatedAccount::Promote(PlayerCombatant& hero) {
  const auto& ladder = StarLadder(hero);
  const auto price = std::ranges::find(ladder, hero.Stars + 1, &StarRatingRequirement::Stars);
  const std::string& token = FindRecord(_data.Characters, hero.CharacterId)->Hero().TokenResourceId;
  // No step for the next star means that the hero has its last one; that test must come before the
  // price is read.
  if (price == ladder.end() || !TryPay({{token, price->TokensToUnlock}})) return false;
  const double before = hero.Power.ToDouble();
  ++hero.Stars;
  _arena.Recalculate(hero);
  // The gain is relative: from 200 to 230 power is 0.15.
  _smallestPromotionGain = std::min(_smallestPromotionGain, hero.Power.ToDouble() / before - 1);
  return true;
}

bool SimulatedAccount::LevelUp(PlayerCombatant& hero) {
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

// An empty list means all heroes. The lowest level is raised first, the earlier hero on a tie: 3
// and 4 become 4 and 4, then 5 and 4. Buying stops as soon as the lowest hero cannot be raised.
bool SimulatedAccount::UpgradeEvenly(std::span<const Guid> among) {
  std::vector<PlayerCombatant*> raised;
  for (PlayerCombatant& hero : _heroes) {
    if (among.empty() || Contains(among, hero.CharacterId)) raised.push_back(&hero);
  }
  // The loop below dereferences the smallest element, which an empty list does not have.
  if (raised.empty()) return false;
  bool bought = false;
  while (LevelUp(**std::ranges::min_element(raised, {}, &PlayerCombatant::Level))) bought = true;
  // Promotions cover heroes outside the list too, since they cost only tokens and not the potions
  // or gold of level-ups.
  for (PlayerCombatant& hero : _heroes) {
    while (Promote(hero)) bought = true;
  }
  return bought;
}

bool SimulatedAccount::UpgradeStrongestFirst() {
  std::vector<PlayerCombatant*> order;
  for (PlayerCombatant& hero : _heroes) order.push_back(&hero);
  // The order is fixed by power before any purchase and is not revised as heroes grow. Later
  // heroes get what the earlier ones could not use.
  std::ranges::sort(order, std::greater{}, [](const PlayerCombatant* hero) { return hero->Power; });
  bool bought = false;
  for (PlayerCombatant* hero : order) {
    while (LevelUp(*hero)) bought = true;
    while (Promote(*hero)) bought = true;
  }
  return bought;
}

double SimulatedAccount::RepeatValue(const Dungeon& dungeon) const {
  const auto priceInGold = [&](const std::string& id) {
    // Tokens count only for heroes already unlocked; those of others are worth 0 below.
    const bool isOurs = std::ranges::any_of(_heroes, [&](const PlayerCombatant& hero) {
      return FindRecord(_data.Characters, hero.CharacterId)->Hero().TokenResourceId == id;
    });
    if (id == _resources.SoftCurrencyResourceId) return 1.0;
    if (id != _resources.XpPotionResourceId && !isOurs) return 0.0;
    return static_cast<double>(FindRecord(_data.Resources, id)->GetCostInCurrency(_resources.SoftCurrencyResourceId));
  };
  return dungeon.Rewards->SoftCurrencyAmount + RepeatLoot(_data, dungeon, priceInGold);
}

bool SimulatedAccount::HasAHeroAtItsLastStar() const {
  return std::ranges::any_of(_heroes, [&](const PlayerCombatant& hero) {
    return std::ranges::none_of(StarLadder(hero), [&](auto& step) { return step.Stars > hero.Stars; });
  });
}

void SimulatedAccount::Receive(const std::vector<ResourceQuantity>& amounts) {
  for (const ResourceQuantity& amount : amounts) _balances[amount.ResourceId] += amount.Quantity;
}

bool SimulatedAccount::TryPay(const std::vector<ResourceQuantity>& price) {
  // Every part is checked before any is deducted, so a refused payment leaves the balances as they
  // were.
  if (std::ranges::any_of(price, [&](auto& part) { return _balances[part.ResourceId] < part.Quantity; })) return false;
  for (const ResourceQuantity& part : price) _balances[part.ResourceId] -= part.Quantity;
  return true;
}

}  // namespace Zendra::Vantorra::Authoring
