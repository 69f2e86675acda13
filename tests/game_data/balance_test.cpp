#include <gmock/gmock.h>

#include "commons/enums.h"
#include "commons/system/files.h"
#include "tests/game_data/shipped_data.h"
#include "tools/game_data/balance/campaign_run.h"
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

TEST_F(Balance, ANewTeamWinsTheFirstFiveDungeonsNineTimesInTen) {
  const Lineup team = arena.NewPlayersTeam();
  for (const Dungeon* dungeon : std::span(campaign).first(5)) {
    EXPECT_TRUE(arena.Admits(*dungeon, team)) << dungeon->Id;
    EXPECT_GE(arena.WinRate(*dungeon, team, 100), 90) << dungeon->Id;
  }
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
