/*
 * Checks the first login and player levelling with the real factories and loader over in-memory
 * tables. A login runs from the loader through the profile factory to the team and resources
 * factories, and the tests look at the tables and ledger history it leaves behind. Failures are
 * provoked through the FailsToWrite switches to show that partial work is undone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/players/player_accounts.h"
#include "rules/players/player_leveling_handler.h"
#include "tests/rules/rules_fixture.h"

namespace Zendra::Vantorra {

namespace {

class Players : public RulesFixture {
 protected:
  Players() {
    // AsGuid(999) matches no character, so the default team should hold just the ogre and the
    // druid. The members below are built before this body runs, so the factories must read the
    // config when called.
    config.Set(PlayerTeamConfig{{ogre.Id, AsGuid(999), druid.Id}});
    config.Set(PlayerLevelingConfig{{{1, 0}, {2, 450, {{"gem", 5}}}, {3, 451}}});
  }

  // Declaration order matters: later members take earlier ones as constructor arguments.
  const PlayerCombatantFactory heroFactory{config};
  const DefaultPlayerTeamFactory teamFactory{teams, characters, heroFactory, config};
  const DefaultPlayerResourcesFactory resourcesFactory{ledger, config};
  const PlayerProfileFactory profileFactory{profiles, teamFactory, resourcesFactory};
  const PlayerProfileLoader loader{profiles, profileFactory};
};

TEST_F(Players, TheFirstLoginCreatesAnAccountAndLaterOnesFindIt) {
  const std::string device = "00112233-4455-6677-8899-aabbccddeeff";
  const PlayerProfile created = loader.Load(device, "analytics", "first");
  EXPECT_EQ(created.Id.ToString(), device);
  EXPECT_THAT(created.Name, testing::MatchesRegex("[A-Za-z]+#MyIRAF"));

  PlayerProfile again = loader.Load(device, "other", "second");
  // The session id is the one field meant to differ. The exchange checks the new value and puts
  // the old one back, so the whole records can be compared next.
  EXPECT_EQ(std::exchange(again.TelvaneSessionId, "first"), "second");
  EXPECT_EQ(ToJson(again), ToJson(created));
  ASSERT_EQ(teams.All().size(), 1u);
  EXPECT_THAT(Select(teams.GetCombatants(teams.All()[0].Id), &PlayerCombatant::CharacterId),
              ElementsAre(ogre.Id, druid.Id));
  // One set of entries after two logins shows that the starting resources are granted once.
  EXPECT_THAT(History(), ElementsAre("+1000 CampaignEnergy", "+10 XpPotion", "+500 SoftCurrency"));
}

TEST_F(Players, AFailedFirstLoginLeavesNoHalfAccount) {
  EXPECT_THROW(loader.Load("", "", ""), ArgumentException);
  // The ledger breaks while the starting resources are granted, so the profile, team and heroes of
  // the same login have to vanish with it.
  ledger.FailsToWrite = true;
  EXPECT_THROW(loader.Load("device", "", ""), DataAccessException);
  EXPECT_EQ(profiles.All().size(), 1u);
  EXPECT_THAT(teams.All(), IsEmpty());
  EXPECT_THAT(heroes.All(), IsEmpty());
}

TEST_F(Players, ALevelNeedsItsExperienceButDoesNotSpendIt) {
  const PlayerLevelingHandler handler(profiles, balances, config, transactions);
  EXPECT_THROW(handler.Progress(player), NonSufficientResourcesException);
  // Exactly the 450 that level 2 asks for, so reaching the threshold is enough.
  Give("PlayerExperience", 450);
  profiles.FailsToWrite = true;
  EXPECT_THROW(handler.Progress(player), DataAccessException);
  profiles.FailsToWrite = false;

  EXPECT_EQ(handler.Progress(player).Rewards, (Quantities{{"gem", 5}}));
  // Level 3 needs 451 and the balance is still 450.
  EXPECT_THROW(handler.Progress(player), NonSufficientResourcesException);
  // A single reward entry shows that the attempt with the failing profile write left none behind.
  EXPECT_THAT(History(), ElementsAre("+5 gem: Player Level 2"));
  // One more point makes 451, which suffices only because level 2 did not spend the first 450.
  Give("PlayerExperience", 1);
  EXPECT_EQ(handler.Progress(player).Profile->Level, 3);
  // No level 4 is configured.
  EXPECT_THROW(handler.Progress(player), InvalidOperationException);
}

}  // namespace

}  // namespace Zendra::Vantorra
