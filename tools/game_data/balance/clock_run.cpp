#include "tools/game_data/balance/clock_run.h"

#include <numeric>

#include "rules/economy/recharge.h"
#include "rules/merchants/exchange_pricing.h"
#include "tools/game_data/balance/campaign_run.h"
#include "tools/game_data/balance/simulated_account.h"
#include "tools/game_data/data_error.h"

namespace Zendra::Vantorra::Authoring {
namespace {

// A player's own pace, in game time. The game shows a hero's card in about 2.3 seconds and an enemy's in 2, and takes
// some 10 seconds to bring the stage in and the end screen up: so the campaign bot of the long trials, which thinks for
// none, plays. A player also reads the hand and aims each of the heroes' cards, and glances at each new hand; around a
// battle it chooses the level and the team and reads the result.
constexpr double SecondsPerHeroCard = 5;
constexpr double SecondsPerEnemyCard = 2;
constexpr double SecondsPerTurn = 1;
constexpr double SecondsAroundABattle = 45;
constexpr double SecondsPerQuickLoot = 10;
/// One tap on Level up or Promote, or on a refill, with its animation.
constexpr double SecondsPerPurchase = 3;

/// The time that a card battle takes at that pace.
double MinutesOfPlay(const BattleReport& report) {
  return (SecondsAroundABattle + SecondsPerTurn * report.Turns + SecondsPerHeroCard * report.HeroCards +
          SecondsPerEnemyCard * report.EnemyCards) /
         60;
}

/// Past these in one dungeon, the player is stuck there.
constexpr int MostBattles = 60;
constexpr int MostQuickLoots = 1000;
constexpr int MostMinutesOfWaiting = 7 * 24 * 60;

/// A new account starts on a weekday evening.
constexpr DateTime Start = DateTimeProvider::Epoch + TimeSpan::FromDays(20'000) + TimeSpan::FromHours(18);

/// The energy cap of the account's own level.
class CapOfLevel final : public ResourceCapResolverBase {
 public:
  explicit CapOfLevel(const SimulatedAccount& account) : _account(account) {}

 private:
  Shared<PlayerProfile> GetPlayer(const Guid&) override {
    auto profile = std::make_shared<PlayerProfile>();
    profile->Level = _account.Level();
    return profile;
  }

  const SimulatedAccount& _account;
};

int Progress(const Lineup& heroes) {
  return std::accumulate(heroes.begin(), heroes.end(), 0,
                         [](int sum, auto& hero) { return sum + hero.Level + hero.Stars; });
}

class ClockPlayer {
 public:
  ClockPlayer(Arena& arena, PlayStyle style, int seed)
      : _data(arena.Data()),
        _style(style),
        _account(arena, seed),
        _cap(_account),
        _resourceShelf(_data.Resources),
        _recharge(_resourceShelf, _cap),
        _energyResource(*FindRecord(_data.Resources, EnergyId)) {
    _energy.ResourceId = EnergyId;
    _energy.Amount = _account.Balance(EnergyId);
    _energy.CreatedAt = _now;
    for (const PurchaseTable& table : _data.Config<PurchaseConfig>().PurchaseTables) {
      if (table.ResourceForSale.ResourceId == EnergyId && table.CostResourceId == GemsId) _refill = table;
    }
  }

  ~ClockPlayer() { DateTimeProvider::Reset(); }
  ClockPlayer(const ClockPlayer&) = delete;
  ClockPlayer& operator=(const ClockPlayer&) = delete;

  ClockRun Play() {
    const std::vector<const Dungeon*> campaign = CampaignDungeons(_data);
    _run.Finished = true;
    for (std::size_t i = 0; i < campaign.size() && _run.Finished; ++i) {
      const Dungeon& dungeon = *campaign[i];
      _next = &dungeon;
      if (_pace.IslandId.empty()) _pace.IslandId = dungeon.IslandId;
      _run.Finished = Conquer(dungeon, i == 0 ? nullptr : campaign[i - 1]);
      const bool islandEnds = i + 1 == campaign.size() || campaign[i + 1]->IslandId != dungeon.IslandId;
      if (_run.Finished && !islandEnds) continue;
      _pace.TeamPower = GetTeamPower(_account.StrongestTeamFor(dungeon)).ToInt();
      _pace.Gate = dungeon.Requirements->MinimumTeamPower.ToInt();
      _pace.HeroAtLastStar = _account.HasAHeroAtItsLastStar();
      _run.Islands.push_back(std::exchange(_pace, {}));
    }
    _run.SmallestPromotionGain = _account.SmallestPromotionGain();
    return std::move(_run);
  }

 private:
  bool Conquer(const Dungeon& dungeon, const Dungeon* previous) {
    return _style == PlayStyle::Story ? ConquerAsStory(dungeon, previous) : ConquerAsFarmer(dungeon, previous);
  }

  bool ConquerAsStory(const Dungeon& dungeon, const Dungeon* previous) {
    for (int battles = 0, defeats = 0; battles < MostBattles; ++battles) {
      const bool admitted = !_account.StrongestTeamFor(dungeon).empty();
      if (admitted && Battle(dungeon)) return true;
      if (admitted && ++defeats % 2 != 0) continue;
      if (Upgrade()) continue;
      if (!previous) return false;
      // Upgrades no longer help: back to the dungeon before, for what it pays.
      Battle(*previous);
      Upgrade();
    }
    return false;
  }

  bool ConquerAsFarmer(const Dungeon& dungeon, const Dungeon* previous) {
    bool hasLost = false;
    for (int battles = 0, quickLoots = 0; battles < MostBattles && quickLoots < MostQuickLoots;) {
      Upgrade();
      const Dungeon* farm = BestFarm();
      const bool admitted = !_account.StrongestTeamFor(dungeon).empty();
      if (farm && (hasLost || !admitted || Energy() >= farm->Cost->ResourceAmount + dungeon.Cost->ResourceAmount)) {
        QuickLoot(*farm);
        ++quickLoots;
        hasLost = false;
        continue;
      }
      ++battles;
      if (!admitted || hasLost) {
        if (!previous) return false;
        Battle(*previous);
        hasLost = false;
        continue;
      }
      if (Battle(dungeon)) return true;
      hasLost = true;
    }
    return false;
  }

  /// The three-star dungeon that pays most for its energy when quick-looted.
  const Dungeon* BestFarm() {
    const Dungeon* best = nullptr;
    double bestValue = 0;
    for (const Dungeon* dungeon : CampaignDungeons(_data)) {
      if (_account.Rating(*dungeon) < 3) continue;
      const double value = _account.RepeatValue(*dungeon) / std::max(dungeon->Cost->ResourceAmount, 1);
      if (value > bestValue) best = dungeon, bestValue = value;
    }
    return best;
  }

  bool Battle(const Dungeon& dungeon) {
    WaitForEnergy(dungeon);
    const Lineup team = _account.StrongestTeamFor(dungeon);
    const BattleReport report = _account.Fight(dungeon);
    const double minutes = MinutesOfPlay(report);
    Spend(60 * minutes);
    _run.Battles.push_back({&dungeon, report, minutes});
    for (HeroArrival& arrival : _run.Arrivals) {
      if (arrival.PowerWhenFielded > 0) continue;
      ++arrival.BattlesToField;
      const auto fielded = std::ranges::find(team, arrival.Hero->Id, &PlayerCombatant::CharacterId);
      if (fielded != team.end()) arrival.PowerWhenFielded = fielded->Power.ToInt();
    }
    ++_pace.Battles;
    const bool hasWon = report.Outcome == Combat::BattleOutcome::Won;
    ++(hasWon ? _pace.Wins : _pace.Defeats);
    if (hasWon) _lastPaid = &dungeon;
    // What a win pays is spent on the way back to the map; the farmer spends before each of its moves anyway.
    if (hasWon && _style == PlayStyle::Story) Upgrade();
    return hasWon;
  }

  void QuickLoot(const Dungeon& dungeon) {
    WaitForEnergy(dungeon);
    _account.Collect(dungeon);
    _lastPaid = &dungeon;
    Spend(SecondsPerQuickLoot);
    ++_pace.QuickLoots;
  }

  bool Upgrade() {
    Unlock();
    const int before = Progress(_account.Heroes());
    const bool bought =
        _style == PlayStyle::Story ? _account.UpgradeEvenly(StoryRoster()) : _account.UpgradeStrongestFirst();
    Spend(SecondsPerPurchase * (Progress(_account.Heroes()) - before));
    NoteTheLastLevel();
    return bought;
  }

  /// Whether it unlocked anyone.
  bool Unlock() {
    const Lineup team = _account.StrongestTeamFor(*_next);
    const std::vector<Guid> unlocked = _account.UnlockWhatTokensAllow();
    for (const Guid& id : unlocked) {
      const PlayerCombatant& hero = *std::ranges::find(_account.Heroes(), id, &PlayerCombatant::CharacterId);
      _run.Arrivals.push_back(
          {.Hero = FindRecord(_data.Characters, id),
           .DungeonId = _lastPaid ? _lastPaid->Id : "",
           .Power = hero.Power.ToInt(),
           .WeakestFielded = team.empty() ? 0 : std::ranges::min(team, {}, &PlayerCombatant::Power).Power.ToInt()});
      Spend(SecondsPerPurchase);
    }
    return !unlocked.empty();
  }

  /// The story player raises the team that it would field next, and first brings each hero that it unlocked up to
  /// that team's lowest level, to see whether it earns a place.
  std::vector<Guid> StoryRoster() {
    Lineup team = _account.StrongestTeamFor(*_next);
    // A dungeon that admits nobody yet asks more of the team that won the last battle.
    if (team.empty() && _lastPaid) team = _account.StrongestTeamFor(*_lastPaid);
    std::vector<Guid> roster;
    for (const PlayerCombatant& hero : team) roster.push_back(hero.CharacterId);
    if (team.empty()) return roster;
    const int lowest = std::ranges::min(team, {}, &PlayerCombatant::Level).Level;
    for (const HeroArrival& arrival : _run.Arrivals) {
      const auto& hero = *std::ranges::find(_account.Heroes(), arrival.Hero->Id, &PlayerCombatant::CharacterId);
      if (hero.Level < lowest) roster.push_back(hero.CharacterId);
    }
    return roster;
  }

  void NoteTheLastLevel() {
    if (_run.HoursToTheLastLevel > 0) return;
    const auto& levels = _data.Config<LevelingConfig>().LevelingRequirements;
    const int last = std::ranges::max(levels, {}, &LevelRequirements::Level).Level;
    const auto hero = std::ranges::find_if(_account.Heroes(), [&](auto& hero) { return hero.Level >= last; });
    if (hero == _account.Heroes().end()) return;
    _run.HoursToTheLastLevel = HoursPlayed();
    _run.StarsAtTheLastLevel = hero->Stars;
  }

  double HoursPlayed() const {
    double hours = _pace.HoursPlayed;
    for (const IslandPace& island : _run.Islands) hours += island.HoursPlayed;
    return hours;
  }

  void WaitForEnergy(const Dungeon& dungeon) {
    for (int minutes = 0; Energy() < dungeon.Cost->ResourceAmount; ++minutes) {
      if (BuyRefill()) continue;
      if (minutes > MostMinutesOfWaiting) throw DataException("{} never comes back for {}", EnergyId, dungeon.Id);
      _now += TimeSpan::FromMinutes(1);
      _pace.HoursWaited += 1.0 / 60;
    }
  }

  bool BuyRefill() {
    if (!_refill) return false;
    if (_now.Date() != _refillDay) _refillDay = _now.Date(), _refillsToday = 0;
    if (!_refill->AllowInfinitePurchases && _refillsToday >= std::ssize(_refill->Costs)) return false;
    const int price = ExchangeCriteriaCalculator::ResolveCost(*_refill, _refillsToday);
    std::int64_t& gems = _account.Balance(_refill->CostResourceId);
    if (gems < price) return false;
    gems -= price;
    _account.Balance(EnergyId) += _refill->ResourceForSale.Quantity;
    ++_refillsToday;
    _pace.GemsOnRefills += price;
    Spend(SecondsPerPurchase);
    return true;
  }

  /// The balance brought up to now by the recharge rule, as the server brings it before each use.
  std::int64_t Energy() {
    Stamp();
    DateTimeProvider::SetUtcNow(_now);
    _energy = _recharge.Update(_energy, _energyResource);
    return _account.Balance(EnergyId) = _energy.Amount;
  }

  void Spend(double seconds) {
    _now += TimeSpan::FromSeconds(seconds);
    _pace.HoursPlayed += seconds / 3600;
    Stamp();
  }

  /// Records a change of the balance as the server's repository does, which the recharge of a full bar counts from.
  void Stamp() {
    const std::int64_t amount = _account.Balance(EnergyId);
    if (amount == _energy.Amount) return;
    _energy.Amount = amount;
    _energy.ModifiedAt = _now;
  }

  const GameData& _data;
  const PlayStyle _style;
  SimulatedAccount _account;
  CapOfLevel _cap;
  RecordShelf<Resource> _resourceShelf;
  BalanceUpdater _recharge;
  const Resource& _energyResource;
  std::optional<PurchaseTable> _refill;
  PlayerResource _energy;
  DateTime _now = Start;
  DateTime _refillDay;
  std::int64_t _refillsToday = 0;
  IslandPace _pace;
  ClockRun _run;
  const Dungeon* _next = nullptr;
  const Dungeon* _lastPaid = nullptr;
};

}  // namespace

double ClockRun::HoursPlayed() const {
  return std::accumulate(Islands.begin(), Islands.end(), 0.0,
                         [](double sum, auto& pace) { return sum + pace.HoursPlayed; });
}

double ClockRun::HoursWaited() const {
  return std::accumulate(Islands.begin(), Islands.end(), 0.0,
                         [](double sum, auto& pace) { return sum + pace.HoursWaited; });
}

FarmToTheLastStar QuickestFarmToTheLastStar(const GameData& data) {
  const Resource& energy = *FindRecord(data.Resources, EnergyId);
  const auto stars = data.Config<StarRatingConfig>().StarRatingRequirements;
  const auto unlocked = data.Config<UnlockingConfig>().Thresholds;
  FarmToTheLastStar quickest{.Hours = std::numeric_limits<double>::infinity()};
  for (const Character* hero : data.Heroes()) {
    const HeroAttributes& attributes = hero->Hero();
    const int first = std::ranges::find(unlocked, attributes.Rarity, &UnlockingThreshold::Rarity)->InitialStarRating;
    int tokens = 0;
    for (const auto& step :
         std::ranges::find(stars, attributes.Rarity, &StarRatingRequirements::Rarity)->Requirements) {
      if (step.Stars > first) tokens += step.TokensToUnlock;
    }
    for (const Dungeon* dungeon : CampaignDungeons(data)) {
      const double perEnergy =
          RepeatLoot(data, *dungeon,
                     [&](const std::string& id) { return id == attributes.TokenResourceId ? 1.0 : 0.0; }) /
          dungeon->Cost->ResourceAmount;
      const double hours = tokens / perEnergy * static_cast<double>(energy.RechargeRate) / energy.RechargeAmount / 60;
      if (perEnergy > 0 && hours < quickest.Hours) quickest = {hero, dungeon, hours};
    }
  }
  return quickest;
}

WeakestPromotion FindWeakestPromotion(Arena& arena) {
  const GameData& data = arena.Data();
  const auto stars = data.Config<StarRatingConfig>().StarRatingRequirements;
  const auto levels = data.Config<LevelingConfig>().LevelingRequirements;
  const int cap = std::ranges::max(levels, {}, &LevelRequirements::Level).Level;
  WeakestPromotion weakest{.Gain = std::numeric_limits<double>::infinity()};
  for (const Character* character : data.Heroes()) {
    PlayerCombatant hero = arena.NewHero(character->Id);
    const int first = hero.Stars;
    const auto& ladder =
        std::ranges::find(stars, character->Hero().Rarity, &StarRatingRequirements::Rarity)->Requirements;
    for (int level = 1; level <= cap; ++level) {
      for (const StarRatingRequirement& step : ladder) {
        if (step.Stars <= first) continue;
        hero.Level = level;
        hero.Stars = step.Stars - 1;
        arena.Recalculate(hero);
        const double before = hero.Power.ToDouble();
        hero.Stars = step.Stars;
        arena.Recalculate(hero);
        const double gain = hero.Power.ToDouble() / before - 1;
        if (gain < weakest.Gain) weakest = {character, level, step.Stars - 1, gain};
      }
    }
  }
  return weakest;
}

ClockRun PlayOnTheClock(Arena& arena, PlayStyle style, int seed) { return ClockPlayer(arena, style, seed).Play(); }

}  // namespace Zendra::Vantorra::Authoring
