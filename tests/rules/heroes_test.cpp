/*
 * Checks how heroes are created from a character and the configuration, how their stats and power
 * are calculated, and how teams are changed. The factory refuses incomplete characters, the
 * calculator works on a hero in place, and the team handler checks owners and counts before it
 * stores a change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/combatants/player_teams.h"
#include "tests/rules/rules_fixture.h"

namespace Zendra::Vantorra {

namespace {

using Heroes = RulesFixture;

TEST_F(Heroes, ANewHeroGetsItsStatsAndAbilitiesButNoAbilityPoints) {
  PlayerCombatant hero = PlayerCombatantFactory(config).Create(player, ogre);
  EXPECT_EQ(hero.Stars, 2);
  EXPECT_EQ(hero.Color, CharacterColor::Red);
  // The stats are written as JSON strings, not as numbers.
  EXPECT_EQ(ToJsonText(hero.Stats),
            R"({"Health":"120","Attack":"24","Spirit":"12","Shield":"4","Critical":"5","Speed":"7"})");
  EXPECT_EQ(hero.AbilityLevels.Keys(), ogre.ActiveAbilityIds);
  // The sum in brackets is 150, so a new hero has a power of 300.
  EXPECT_EQ(hero.Power, FixedPoint((60 + 48 + 36 + 5 + 1) * 2));

  // The same calculation on the finished hero now counts its abilities as 200 more, which gives
  // 700.
  StatsCalculator(config).Calculate(hero, ogre);
  EXPECT_EQ(hero.Power, FixedPoint((150 + 200) * 2));
}

TEST_F(Heroes, AFullSetOfAbilitiesIsLeftAlone) {
  PlayerCombatant hero = AddHero(druid, player);
  EXPECT_EQ(hero.AbilityLevels.size(), 5u);
  hero.AbilityLevels.Remove(AsGuid(4));
  // Calculating again must not bring back an ability level that was taken away.
  StatsCalculator(config).Calculate(hero, druid);
  EXPECT_FALSE(hero.AbilityLevels.ContainsKey(AsGuid(4)));
}

TEST_F(Heroes, ACharacterMayHaveStatFactorsOfItsOwn) {
  // The second argument is where changes are stored; a handler built without it can read but
  // throws on Set.
  StatsCalculationConfigHandler factors(config, &config);
  StatsCalculationConfig own = factors.DefaultConfig();
  own.HealthStarContributionFactor.Set(1, FixedPoint(77));
  factors.Set(druid.Id, own);

  EXPECT_TRUE(config.GetItem("StatsConfig-Character:" + druid.Id.ToString()));
  // 177 is 100 plus the factor of 77 set for one star. The ogre still gets its usual 120, as the
  // factors are stored under the id of the druid.
  EXPECT_EQ(AddHero(druid, player).Stats.Health, FixedPoint(177));
  EXPECT_EQ(AddHero(ogre, player).Stats.Health, FixedPoint(120));
  EXPECT_ERROR(StatsCalculationConfigHandler(config).Set(druid.Id, own), InvalidOperationException,
               "Handler is read only");
}

// The faults pile up on one druid, and each new one is reported ahead of those already there. This
// fixes the order of the checks: first the attributes, then the rarity, then the passive
// abilities.
TEST_F(Heroes, CreationNeedsAPlayerAHeroAndItsConfiguration) {
  const PlayerCombatantFactory factory(config);
  EXPECT_ERROR(factory.Create({}, druid), ArgumentException, "playerId cannot be empty.");
  druid.PassiveAbilityIds.resize(2);
  EXPECT_THROW(factory.Create(player, druid), KeyNotFoundException);
  druid.HeroAttributes->Rarity = HeroRarity::Legendary;
  EXPECT_THROW(factory.Create(player, druid), InvalidOperationException);
  druid.HeroAttributes.reset();
  EXPECT_ARGUMENT_ERROR(factory.Create(player, druid), ArgumentNullException, "HeroAttributes");
}

class Teams : public RulesFixture {
 protected:
  Guid Hero() { return AddHero(druid, player).Id; }

  // Members are initialised in this order, so the heroes exist before the team that lists them.
  const Guid a = Hero(), b = Hero(), c = Hero(), d = Hero(), e = Hero();
  const Guid team = teams.Create({.PlayerId = player, .CombatantIds = {a, b, c}}).Id;
  const PlayerTeamHandler handler{teams, heroes};
};

TEST_F(Teams, UnknownAndRepeatedIdsAreDroppedBeforeCounting) {
  // Eight ids go in, but without the empty, unknown and repeated ones four remain, just the
  // maximum. The first appearance of an id decides its place.
  handler.SetCombatants(team, player, {d, Guid::Empty, a, d, AsGuid(999), b, a, c});
  EXPECT_THAT(Select(handler.GetCombatants(team, player), &PlayerCombatant::Id), ElementsAre(d, a, b, c));
}

TEST_F(Teams, ARefusedChangeKeepsTheOldHeroes) {
  // The empty id is dropped, which leaves none, below the minimum; five valid heroes are above the
  // maximum. Only the first list names its type, and the second takes it over.
  for (const std::vector<Guid>& ids : {std::vector{Guid::Empty}, {a, b, c, d, e}}) {
    EXPECT_ERROR(handler.SetCombatants(team, player, ids), ArgumentOutOfRangeException,
                 "A team must contain a minimum of 1 and a maximum of 4 combatants.");
  }
  const Guid foreign = AddHero(ogre, stranger).Id;
  // A hero of another player is refused with an error, unlike an unknown id, which is silently
  // dropped.
  EXPECT_ERROR(handler.SetCombatants(team, player, {a, foreign}), ForbiddenException,
               fmt::format("Player with id {} does not own the combatant with id {}.", player, foreign));
  // Here the hero does belong to the caller and the team does not.
  EXPECT_ERROR(handler.SetCombatants(team, stranger, {foreign}), ForbiddenException,
               fmt::format("Player with id {} does not own the team with id {}.", stranger, team));
  EXPECT_THROW(handler.Get(AsGuid(999), player), ItemNotFoundException);
  EXPECT_THAT(handler.Get(team, player).CombatantIds, ElementsAre(a, b, c));
  EXPECT_THAT(handler.GetAll(stranger), IsEmpty());
}

TEST_F(Teams, TheLeaderMovesToTheFront) {
  // The others keep their order behind the new leader. A hero that the player owns but that is not
  // in the team cannot lead it.
  EXPECT_THAT(handler.SetLeader(team, player, c).CombatantIds, ElementsAre(c, a, b));
  EXPECT_ERROR(handler.SetLeader(team, player, d), ArgumentException,
               fmt::format("{} is not a part of team with id {}", d, team));
}

}  // namespace

}  // namespace Zendra::Vantorra
