#include <gmock/gmock.h>

#include "commons/enums.h"
#include "commons/system/files.h"
#include "tests/game_data/shipped_data.h"
#include "tools/game_data/balance/campaign_run.h"
#include "tools/game_data/balance/clock_run.h"
#include "tools/game_data/balance/simulated_account.h"
#include "tools/game_data/graphs/graph_builder.h"
#include "tools/game_data/graphs/node_signatures.h"

namespace Zendra::Vantorra::Authoring {
namespace {

using Combat::BattleOutcome;

class Balance : public testing::Test {
 protected:
  Arena arena{Shipped()};
  const std::vector<const Dungeon*> campaign = CampaignDungeons(Shipped());
};

// The first boss, Grumbold's Toll, asks for a team that has been raised a little.
TEST_F(Balance, ANewTeamWinsTheFirstFourDungeonsNineTimesInTenButNotTheFirstBoss) {
  const Lineup team = arena.NewPlayersTeam();
  for (const Dungeon* dungeon : std::span(campaign).first(5)) {
    EXPECT_TRUE(arena.Admits(*dungeon, team)) << dungeon->Id;
    if (dungeon != campaign[4]) EXPECT_GE(arena.WinRate(*dungeon, team, 100), 90) << dungeon->Id;
  }
  EXPECT_LE(arena.WinRate(*campaign[4], team, 100), 50) << campaign[4]->Id;
}

// A lone hero has one move a turn, and the enemies' cards are told apart from its own.
TEST_F(Balance, ABattleReportCountsTheTurnsAndEachSidesCards) {
  PlayerCombatant dorvik = arena.NewHero(CharacterId("Dorvik"));
  dorvik.Level = 5;
  arena.Recalculate(dorvik);
  const BattleReport report = arena.PlayWithCards(*campaign[0], {dorvik}, 1);
  ASSERT_EQ(report.Outcome, BattleOutcome::Won);
  EXPECT_GE(report.Turns, 2);
  EXPECT_EQ(report.HeroCards, report.Turns);
  EXPECT_GT(report.EnemyCards, 0);
  EXPECT_LE(report.HeroCards + report.EnemyCards, report.Actions);
}

TEST_F(Balance, NoIslandsLastBossFallsToATeamWithoutUpgrades) {
  for (const char* id : {"greenhollow_20", "sunscar_10", "gloomspire_10"}) {
    EXPECT_EQ(arena.WinRate(*FindRecord(Shipped().Dungeons, id), arena.NewPlayersTeam(), 100), 0) << id;
  }
}

TEST_F(Balance, TheCampaignPaysForItsOwnUpgradesInOneSitting) {
  int defeats = 0;
  for (int seed = 1; seed <= 5; ++seed) {
    const std::vector<Milestone> run = RunCampaign(arena, seed);

    ASSERT_EQ(run.size(), campaign.size()) << "seed " << seed;
    int replays = 0;
    for (const Milestone& milestone : run) {
      defeats += milestone.Defeats;
      replays += milestone.Replays;
    }
    EXPECT_LT(replays, 20) << "the campaign is a grind; seed " << seed;
  }
  EXPECT_GT(defeats, 0) << "the campaign is no challenge";
}

TEST_F(Balance, EveryEventCanBeWonByTheWeakestTeamThatItAdmits) {
  for (const Dungeon& dungeon : Shipped().Dungeons) {
    if (FindRecord(Shipped().Islands, dungeon.IslandId)->Type != IslandType::Event) continue;
    const Lineup team = arena.WeakestEventTeam(dungeon);
    EXPECT_TRUE(arena.Admits(dungeon, team)) << dungeon.Id;
    EXPECT_GE(arena.WinRate(dungeon, team, 20), 30) << dungeon.Id;
  }
}

// Each style of player goes through the campaign once, for all the tests of the pace.
const ClockRun& Played(PlayStyle style) {
  static Arena arena{Shipped()};
  static const ClockRun story = PlayOnTheClock(arena, PlayStyle::Story, 1);
  static const ClockRun farmer = PlayOnTheClock(arena, PlayStyle::Farmer, 1);
  return style == PlayStyle::Story ? story : farmer;
}

TEST(Pace, TheStoryTakesAnEveningOrTwoAndRunsOutOfEnergyWithoutWaitingLong) {
  const ClockRun& story = Played(PlayStyle::Story);
  ASSERT_TRUE(story.Finished);
  EXPECT_GE(story.HoursPlayed(), 3);
  EXPECT_LE(story.HoursPlayed(), 6);
  EXPECT_LE(story.HoursWaited(), (story.HoursPlayed() + story.HoursWaited()) / 3);
  // An empty bar is either waited out or refilled with gems.
  const bool ranOut = story.HoursWaited() > 0 || std::ranges::any_of(story.Islands, [](const IslandPace& island) {
                        return island.GemsOnRefills > 0;
                      });
  EXPECT_TRUE(ranOut) << "energy never matters";
}

TEST(Pace, FarmingIsNoShortcut) {
  const ClockRun& story = Played(PlayStyle::Story);
  const ClockRun& farmer = Played(PlayStyle::Farmer);
  ASSERT_TRUE(farmer.Finished);
  EXPECT_GE(1.5 * (farmer.HoursPlayed() + farmer.HoursWaited()), story.HoursPlayed() + story.HoursWaited());
  for (const ClockRun* run : {&story, &farmer}) {
    ASSERT_GE(run->Islands.size(), 2u);
    EXPECT_FALSE(run->Islands[0].HeroAtLastStar || run->Islands[1].HeroAtLastStar) << run->Islands[1].IslandId;
  }
  // Rushing one hero to the last level takes the farmer about an hour of play.
  EXPECT_GE(farmer.HoursToTheLastLevel, 1);
  EXPECT_LE(farmer.HoursToTheLastLevel, 1.5);
  const FarmToTheLastStar farm = QuickestFarmToTheLastStar(Shipped());
  ASSERT_TRUE(farm.Hero);
  EXPECT_GE(farm.Hours, 12) << farm.Hero->Name << " in " << farm.Dungeon->Id;
}

template <class T>
T Median(std::vector<T> values) {
  std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
  return values.at(values.size() / 2);
}

// On every island the story player's battles take at most four minutes at the modelled pace in the middle, and most
// are won with two stars or more; its first battle is more than one turn, and the first boss a real fight.
TEST(Pace, TheStoryPlayersBattlesNeitherRushNorDrag) {
  const ClockRun& story = Played(PlayStyle::Story);
  std::map<std::string, std::vector<const TimedBattle*>> islands;
  for (const TimedBattle& battle : story.Battles) islands[battle.Dungeon->IslandId].push_back(&battle);
  ASSERT_EQ(islands.size(), 3u);
  for (const auto& [island, battles] : islands) {
    std::vector<double> minutes;
    int wonWell = 0;
    for (const TimedBattle* battle : battles) {
      minutes.push_back(battle->Minutes);
      wonWell += battle->Report.Rating >= 2;
    }
    EXPECT_LE(Median(minutes), 4) << island;
    EXPECT_GT(2 * wonWell, std::ssize(battles)) << island;
  }
  const std::vector<const TimedBattle*>& first = islands.at(story.Battles.front().Dungeon->IslandId);
  EXPECT_GE(first.front()->Report.Turns, 2) << first.front()->Dungeon->Id;
  std::vector<int> turns;
  for (const TimedBattle* battle : first) turns.push_back(battle->Report.Turns);
  for (const TimedBattle* battle : first) {
    if (battle->Dungeon->Id != "greenhollow_05") continue;
    EXPECT_GE(battle->Report.Turns, Median(turns)) << battle->Dungeon->Id;
    EXPECT_LT(battle->Report.Rating, 3) << battle->Dungeon->Id;
  }
}

// A hero unlocked on the way, brought up to the team's level, earns a place on it within a few battles.
TEST(Pace, AHeroUnlockedOnTheWayFightsWithinThreeBattles) {
  const ClockRun& story = Played(PlayStyle::Story);
  ASSERT_FALSE(story.Arrivals.empty());
  EXPECT_EQ(story.Arrivals.front().DungeonId, "greenhollow_05");
  for (const HeroArrival& arrival : story.Arrivals) {
    EXPECT_GT(arrival.PowerWhenFielded, 0) << arrival.Hero->Name << " never fights";
    EXPECT_LE(arrival.BattlesToField, 3) << arrival.Hero->Name;
  }
}

TEST(Pace, EveryPromotionRaisesPowerByAtLeastEightPercent) {
  EXPECT_GE(Played(PlayStyle::Story).SmallestPromotionGain, 0.08);
  EXPECT_GE(Played(PlayStyle::Farmer).SmallestPromotionGain, 0.08);
}

// A player may promote a hero the moment it is unlocked, at level 1, where its base stats weigh most against what the
// star adds; and later at every level up to the cap.
TEST(ShippedEconomy, EveryPromotionAtEveryLevelRaisesPowerByAtLeastEightPercent) {
  Arena arena{Shipped()};
  const WeakestPromotion weakest = FindWeakestPromotion(arena);
  ASSERT_TRUE(weakest.Hero);
  EXPECT_GE(weakest.Gain, 0.08) << weakest.Hero->Name << " at level " << weakest.Level << " from " << weakest.Stars
                                << " stars";
}

// Base stats as heavy as the growth of nine levels drown a promotion at the first levels, and nowhere else.
TEST(ShippedEconomy, HeavyBaseStatsShowAsAWeakPromotionAtLevelOne) {
  GameData data = Shipped();
  Character& dorvik = *FindRecord(data.Characters, CharacterId("Dorvik"));
  dorvik.BaseStats.Health = FixedPoint(950);
  dorvik.BaseStats.Attack = FixedPoint(130);
  dorvik.BaseStats.Spirit = FixedPoint(60);
  Arena arena(data);

  const WeakestPromotion weakest = FindWeakestPromotion(arena);
  ASSERT_TRUE(weakest.Hero);
  EXPECT_EQ(weakest.Hero->Name, "Dorvik");
  EXPECT_EQ(weakest.Level, 1);
  EXPECT_LT(weakest.Gain, 0.05);
}

// Without energy, the first battle waits for as many recharge steps as it costs, and not a minute longer.
TEST(Pace, AnEmptyBarIsWaitedOutByTheRulesRecharge) {
  GameData data = Shipped();
  ConfigItem& balances = *FindRecord(data.Configs, std::string_view(PlayerResourceConfig::ConfigKey));
  auto config = FromJson<PlayerResourceConfig>(balances.Value);
  for (PlayerResource& balance : config.DefaultResources) {
    if (balance.ResourceId == EnergyId) balance.Amount = 0;
  }
  balances.Value = ToJson(config);
  // A campaign of its first dungeon alone.
  const std::string first = CampaignDungeons(data).front()->Id;
  for (Island& island : data.Islands) {
    std::erase_if(island.MapNodeIds, [&](const std::string& id) { return id != first; });
  }
  Arena arena(data);

  const ClockRun run = PlayOnTheClock(arena, PlayStyle::Story, 1);
  const Resource& energy = *FindRecord(data.Resources, EnergyId);
  const double cost = FindRecord(data.Dungeons, first)->Cost->ResourceAmount;
  const double steps = std::ceil(cost / static_cast<double>(energy.RechargeAmount));
  ASSERT_EQ(run.Islands.size(), 1u);
  EXPECT_EQ(run.Islands[0].Wins, 1);
  EXPECT_DOUBLE_EQ(std::round(run.Islands[0].HoursWaited * 60), steps * energy.RechargeRate);
  EXPECT_EQ(run.Islands[0].GemsOnRefills, 0);
  EXPECT_EQ(Played(PlayStyle::Story).Islands[0].HoursWaited, 0) << "a full bar waits for nothing";
}

TEST(ShippedEconomy, StartsWithAFullBarThatRefillsOvernight) {
  const Resource& energy = *FindRecord(Shipped().Resources, EnergyId);
  const auto balances = Shipped().Config<PlayerResourceConfig>().DefaultResources;
  const auto start = std::ranges::find(balances, std::string(EnergyId), &PlayerResource::ResourceId);
  ASSERT_NE(start, balances.end());
  EXPECT_EQ(start->Amount, energy.DefaultCap + 1) << "the cap of the first player level";
  const int lastLevel = Shipped().Config<PlayerLevelingConfig>().GetMaxLevel();
  const double hours =
      static_cast<double>(energy.DefaultCap + lastLevel) * energy.RechargeRate / energy.RechargeAmount / 60;
  EXPECT_LE(hours, 9) << "the longest bar";
}

/// The level of a dungeon's enemies, which is the band of the heroes who fight there.
int Band(const Dungeon& dungeon) {
  int level = 1;
  for (const Wave& wave : *dungeon.Waves) {
    for (const auto& enemy : wave.Enemies) level = std::max(level, enemy.NpcLevel);
  }
  return level;
}

// A replay pays about one level-up at the dungeon's band, and the first win several times what a replay pays; in the
// events as in the campaign.
TEST(ShippedEconomy, ADungeonPaysItsBulkOnTheFirstWin) {
  const GameData& data = Shipped();
  const auto levels = data.Config<LevelingConfig>().LevelingRequirements;
  for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_GT(levels[i].SoftCurrency, levels[i - 1].SoftCurrency);

  std::vector<const Dungeon*> paying = CampaignDungeons(data);
  for (const Dungeon& dungeon : data.Dungeons) {
    if (FindRecord(data.Islands, dungeon.IslandId)->Type == IslandType::Event) paying.push_back(&dungeon);
  }
  for (const Dungeon* dungeon : paying) {
    const int band = std::min(Band(*dungeon) + 1, levels.back().Level);
    const int price = std::ranges::find(levels, band, &LevelRequirements::Level)->SoftCurrency;
    const DungeonRewards& rewards = *dungeon->Rewards;
    EXPECT_GE(rewards.SoftCurrencyAmount, price / 2) << dungeon->Id;
    EXPECT_LE(rewards.SoftCurrencyAmount, price * 2) << dungeon->Id;

    std::map<std::string, double> repeat{{GoldId, rewards.SoftCurrencyAmount},
                                         {"PlayerExperience", rewards.PlayerExperience}};
    std::map<std::string, double> once;
    for (const LootTableItem& item : FindRecord(data.LootTables, dungeon->Id)->Items) {
      if (item.ClaimableOnlyOnce)
        once[item.ResourceId] += item.MinAmount;
      else
        repeat.try_emplace(item.ResourceId, 0);
    }
    for (auto& [resource, amount] : repeat) {
      amount += RepeatLoot(data, *dungeon, [&](const std::string& id) { return id == resource ? 1.0 : 0.0; });
      EXPECT_GE(once[resource], 2 * amount) << dungeon->Id << " pays " << resource << " again and again";
    }
  }
}

// Teams of every size, with every leader, against enemies of their own level.
TEST_F(Balance, EveryKitPlaysInBothModes) {
  const std::vector<const Character*> heroes = Shipped().Heroes();
  for (std::size_t round = 0; round < heroes.size() * campaign.size() / 2; ++round) {
    const Dungeon& dungeon = *campaign[round / 3 % campaign.size()];
    Lineup team;
    for (std::size_t place = 0; place <= round / heroes.size() % PlayerTeam::MaxSize; ++place) {
      PlayerCombatant& hero = team.emplace_back(arena.NewHero(heroes[(round + place * 5) % heroes.size()]->Id));
      hero.Level = dungeon.Waves->at(0).Enemies.at(0).NpcLevel;
      arena.Recalculate(hero);
    }
    const int seed = static_cast<int>(round);
    EXPECT_NE(arena.FightWithCards(dungeon, team, seed), BattleOutcome::Undecided) << "round " << round;
    // The classic AI always prefers a skill to the attack, so a lone tank may never finish.
    EXPECT_NO_THROW(arena.FightClassic(dungeon, team, seed)) << "round " << round;
  }
}

TEST(ShippedData, MakesColoursCount) {
  const auto redKnightsWinRateAgainst = [](CharacterColor color) {
    GameData data = Shipped();
    Dungeon& duel = data.Dungeons.at(0);
    duel.Waves->at(0).Enemies = {{CharacterId("Goblin"), 6, color}};
    Arena arena(data);
    return arena.WinRate(duel, {arena.NewHero(CharacterId("Dorvik"))}, 40);
  };

  const int neutral = redKnightsWinRateAgainst(CharacterColor::Yellow);
  EXPECT_GT(redKnightsWinRateAgainst(CharacterColor::Green), neutral);
  EXPECT_LT(redKnightsWinRateAgainst(CharacterColor::Blue), neutral);
}

TEST(ShippedData, HasAHeroOfEveryColourRaceRoleAndRarity) {
  std::set<std::string> missing;
  const auto require = [&](auto value, auto has) {
    if (!std::ranges::any_of(Shipped().Heroes(), has)) missing.insert(std::string(EnumName(value)));
  };
  for (const auto color : EnumValues<CharacterColor>()) {
    if (color != CharacterColor::None) require(color, [&](const Character* hero) { return hero->BaseColor == color; });
  }
  for (const auto race : EnumValues<CharacterRace>()) require(race, [&](auto* hero) { return hero->Race == race; });
  for (const auto role : EnumValues<HeroRole>()) require(role, [&](auto* hero) { return hero->Hero().Role == role; });
  for (const auto rarity : EnumValues<HeroRarity>()) {
    require(rarity, [&](const Character* hero) { return hero->Hero().Rarity == rarity; });
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

TEST(ShippedData, UsesEveryNodeKind) {
  std::vector<std::string_view> kinds = CallableNodeKinds();
  kinds.insert(kinds.end(), {"AssignedVariable", "ExternalVariable"});

  EXPECT_EQ(kinds.size(), 29u);
  for (const std::string_view kind : kinds) {
    EXPECT_TRUE(std::ranges::any_of(Shipped().Abilities, [&](auto& ability) { return HasNode(ability, kind); }))
        << kind;
  }
}

// The battle screen has a picture and a tooltip for each effect; a missing one falls back on that of the node kind.
TEST(ShippedData, LaysEveryStatusEffectThatTheBattleScreenShowsAndNoOther) {
  std::set<std::string> shown, laid;
  const Json settings = ParseJson(ReadFile("content/builtin/Settings/StatusEffectsSettings.json"));
  for (const Json& effect : settings.at("StatusEffects")) {
    const auto id = FromJson<std::string>(effect.at("AssetId"));
    if (!std::ranges::count(CallableNodeKinds(), id)) shown.insert(id);
  }
  for (const Ability& ability : Shipped().Abilities) {
    for (const std::string& id : StatusEffectIds(ability)) laid.insert(id);
  }
  EXPECT_GT(shown.size(), 10u);
  EXPECT_EQ(laid, shown);
}

TEST(ShippedData, LetsEveryHeroBeUnlockedByPlay) {
  std::set<std::string> dropped;
  for (const Dungeon& dungeon : Shipped().Dungeons) {
    for (const LootTableItem& item : FindRecord(Shipped().LootTables, dungeon.Id)->Items) {
      if (!item.ClaimableOnlyOnce) dropped.insert(item.ResourceId);
    }
  }
  for (const Character* hero : Shipped().Heroes())
    EXPECT_THAT(dropped, testing::Contains(hero->Hero().TokenResourceId));
}

}  // namespace
}  // namespace Zendra::Vantorra::Authoring
