/*
 * Tests whether a battle may start and when a time-limited unlock is open. The first fixture links
 * a dungeon to an island and a shared entry requirement; Refusal rewrites that requirement, runs
 * the verifier and returns its reasons as text. The verifier collects the reasons of the team's
 * and player's rules, and the island's lock is reported after them. The last test calls the unlock
 * calculator directly and moves the clock around the window's edges.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/requirements/combat_requirement_verifier.h"
#include "rules/requirements/entry_rules.h"
#include "tests/rules/rules_fixture.h"

namespace Zendra::Vantorra {

namespace {

class BattleStart : public RulesFixture {
 protected:
  BattleStart() {
    islands.Create(WithId("isle", Island{}));
    entry.Create(WithId("gate", EntryRequirements{}));
    dungeons.Create(WithId("cave", Dungeon{.IslandId = "isle", .Requirements = {{.EntryRequirementsId = "gate"}}}));
  }

  /// Why the battle may not start under these requirements; empty when it may.
  std::string Refusal(std::string_view requirements) {
    // The record is replaced as a whole, so no condition survives from an earlier call.
    entry.Update(WithId("gate", FromJsonText<EntryRequirements>(requirements)));
    try {
      verifier.Verify("cave", team.Id, player);
      return {};
    } catch (const ForbiddenException& error) {
      // Only a refusal becomes text; an exception of another type escapes and fails the test.
      return error.what();
    }
  }

  JsonIslandRepository islands = Blueprints<JsonIslandRepository>();
  JsonEntryRequirementsRepository entry = Blueprints<JsonEntryRequirementsRepository>();
  // The druid is first and the ogre second. They must be declared before the team, which lists
  // their ids.
  const Guid first = AddHero(druid, player).Id, second = AddHero(ogre, player).Id;
  // A copy of the stored team, so tests that change it have to call teams.Update.
  PlayerTeam team = teams.Create({.PlayerId = player, .CombatantIds = {first, second}});
  const UnlockRequirementsDispatcher unlock{finished};
  const DungeonRequirementsDispatcher dispatcher{CreateAllRequirementValidators(characters, finished), heroes, entry};
  // Comes last because it takes the repositories and both dispatchers declared before it.
  const CombatRequirementVerifier verifier{dungeons, profiles, teams, islands, unlock, dispatcher};
};

TEST_F(BattleStart, EachRuleGivesItsReason) {
  const std::string tags = "Heroes does not have the required tags.";
  // Pairs of requirement and expected refusal. The accepted cases sit on the boundary: a minimum
  // equal to the actual value passes, so hero power 268 and team power 568 are accepted while 269
  // and 569 are not. The date works the same way: 12:00:00 has passed and 12:00:01 has not. Hero
  // levels give one line for each hero that falls short, in team order.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"MinimumHeroLevel": 1, "MinimumHeroStars": 1, "MinimumHeroPower": "268", "MinimumTeamPower": "568"})", ""},
      {R"({"HeroColors": ["Red", "Blue"], "HeroRoles": ["Tank", "Support"], "HeroRaces": ["Sylvan", "Brute"]})", ""},
      {R"({"AnyRequiredTagsForAllHeroes": ["wood", "x"], "AllRequiredTagsForAnyHero": ["wood", "magic"]})", ""},
      {R"({"MinimumPlayerLevel": 1, "DateTimeMustHavePassed": "2030-05-01T12:00:00Z"})", ""},
      {R"({"MinimumHeroLevel": 2})",
       fmt::format("Combatant level for {} is too low.\nCombatant level for {} is too low.", first, second)},
      {R"({"MinimumHeroPower": "269"})", fmt::format("Combatant power for {} is too low.", first)},
      {R"({"MinimumHeroStars": 2})", fmt::format("Combatant star rating for {} is too low.", first)},
      {R"({"HeroColors": ["Blue"]})", fmt::format("Combatant with id {} does not have the required color.", second)},
      {R"({"HeroRoles": ["Tank"]})", fmt::format("Character with id {} does not have the required role.", druid.Id)},
      {R"({"HeroRaces": ["Sylvan"]})", fmt::format("Character with id {} does not have the required race.", ogre.Id)},
      {R"({"AllRequiredTagsForAllHeroes": ["wood", "magic"]})", tags},
      {R"({"AnyRequiredTagsForAllHeroes": ["magic"]})", tags},
      {R"({"AllRequiredTagsForAnyHero": ["wood", "x"]})", tags},
      {R"({"AnyRequiredTagsForAnyHero": ["x"]})", tags},
      {R"({"MinimumPlayerLevel": 2, "MinimumTeamPower": "569"})", "Player level is too low.\nTeam power is too low."},
      {R"({"DateTimeMustHavePassed": "2030-05-01T12:00:01Z"})",
       "The requirement needs to pass 2030-05-01T12:00:01Z, which hasn't passed yet"},
  };
  for (const auto& [requirements, refusal] : cases) EXPECT_EQ(Refusal(requirements), refusal) << requirements;
}

TEST_F(BattleStart, TheRequiredDungeonMustLieStrictlyBeyondItsDelay) {
  const auto requirements = R"({"DungeonPlayed": "ford", "DungeonPlayedHoursDelay": 2})";
  finished.SetFinished("ford", player, 1);
  // Exactly two hours is still too early; one tick more is enough.
  Advance(TimeSpan::FromHours(2));
  EXPECT_EQ(Refusal(requirements), "Player has not finished the required dungeon ford.");
  Advance(TimeSpan::FromTicks(1));
  EXPECT_EQ(Refusal(requirements), "");
  // The largest 32-bit hour count must still refuse: arithmetic that wrapped around could turn it
  // into a short delay.
  EXPECT_NE(Refusal(R"({"DungeonPlayed": "ford", "DungeonPlayedHoursDelay": 4294967295})"), "");
}

TEST_F(BattleStart, AClosedIslandIsTheLastReason) {
  // The island asks for a dungeon that this player has not finished.
  islands.Update(WithId("isle", Island{.Requirement = {{.DungeonPlayed = "ford"}}}));
  // An empty team is refused for its tags even when no requirement names one, because no hero is
  // there to meet the condition. That puts a reason ahead of the island's.
  team.CombatantIds.clear();
  teams.Update(team);
  EXPECT_EQ(Refusal("{}"), "Heroes does not have the required tags.\nRequirement has not started");
}

TEST_F(BattleStart, AnotherPlayersTeamIsRefused) {
  team.PlayerId = stranger;
  teams.Update(team);
  EXPECT_EQ(Refusal("{}"), fmt::format("Player with id {} does not own the team with id {}.", player, team.Id));
}

TEST_F(BattleStart, ADungeonsOwnConditionsOverlayACopyOfTheSharedRecord) {
  entry.Update(WithId("gate", EntryRequirements{.DungeonPlayed = "ford", .MinimumPlayerLevel = 3}));
  // Without the id of a shared record there are no entry requirements at all, even though the
  // dungeon sets a level of its own.
  Dungeon dungeon{.Requirements = {{.MinimumPlayerLevel = 10}}};
  EXPECT_FALSE(GetEntryRequirements(entry, dungeon));

  dungeon.Requirements->EntryRequirementsId = "gate";
  // The dungeon's own 10 replaces the shared 3, while DungeonPlayed still comes from the shared
  // record.
  EXPECT_EQ(GetEntryRequirements(entry, dungeon)->MinimumPlayerLevel, 10);
  EXPECT_EQ(GetEntryRequirements(entry, dungeon)->DungeonPlayed, "ford");
  // The cave uses the same record and still reads 3, so the overlay did not write into it.
  EXPECT_EQ(GetEntryRequirements(entry, *dungeons.Get("cave"))->MinimumPlayerLevel, 3);
}

using UnlockWindow = RulesFixture;

TEST_F(UnlockWindow, OpensAfterTheDelayAndClosesAfterItsHours) {
  // The win is recorded at the start time, so the window runs from hour 24 to hour 24 + 48 = 72.
  UnlockRequirement requirement{.DungeonPlayed = "ford", .DungeonPlayedHoursDelay = 24, .ActiveHours = 48};
  const DungeonFinished win = finished.Create({.PlayerId = player, .DungeonId = "ford"});
  // Sets the clock to an absolute offset from the start, so calls do not add up and may go in
  // either direction.
  const auto statusAt = [&](double hours) {
    DateTimeProvider::SetUtcNow(start.AddHours(hours));
    return UnlockCalculator::GetUnlockDetails(requirement, &win).CurrentStatus;
  };
  EXPECT_EQ(statusAt(23.9), UnlockStatus::NotStarted);
  // The opening moment belongs to the window and the closing moment, hour 72, does not.
  EXPECT_EQ(statusAt(24), UnlockStatus::Active);
  EXPECT_EQ(statusAt(71.9), UnlockStatus::Active);
  EXPECT_EQ(statusAt(72), UnlockStatus::Ended);
  // Without a win there is no start time to compute.
  EXPECT_FALSE(UnlockCalculator::StartDateTime(requirement, nullptr));

  // The date at hour 30 is later than the delay's hour 24, so it sets the start, and the end moves
  // to 30 + 48 = 78.
  requirement.DateTimeMustHavePassed = start.AddHours(30);
  EXPECT_EQ(UnlockCalculator::GetEndTime(requirement, &win), start.AddHours(78));
  // Zero and the largest 32-bit value both mean that the window never closes: it is still active a
  // million hours later.
  for (const std::uint32_t hours : {0u, 4294967295u}) {
    requirement.ActiveHours = hours;
    EXPECT_EQ(statusAt(1e6), UnlockStatus::Active);
  }
  // The win passed in is for ford, so asking about cave is reported as a caller's error and not as
  // a status.
  requirement.DungeonPlayed = "cave";
  EXPECT_ERROR(statusAt(0), ArgumentException, "Dungeon finished does not match requirement.");
}

}  // namespace

}  // namespace Zendra::Vantorra
