/*
 * Tests when dungeons and event islands open, whom their requirements admit and what listeners
 * hear. Requirements are parsed from JSON into a model with entries, the validator marks the
 * entries against a team, and the model's verdict follows from them. Wins are recorded on the
 * server first and mostly passed on with AddFinishedDungeon, and the island tests then move time
 * forward. Extra blueprints must be added before the services load them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/islands/island_service.h"
#include "tests/services/services_fixture.h"

namespace Zendra::Vantorra::Game {

namespace {

class Dungeons : public ServicesFixture {
 protected:
  static std::shared_ptr<EntryRequirementsModel> Requirements(std::string_view json) {
    return EntryRequirementsModelFactory::Create(FromJsonText<EntryRequirements>(json));
  }
  CharacterModels Team() { return Get<TeamService>().GetPlayerTeam()->Characters(); }

  DungeonService& dungeons = Get<DungeonService>();
};

TEST_F(Dungeons, AWinReachesTheMainThreadAndOpensTheNextDungeon) {
  Start();
  const auto first = dungeons.Get("greenhollow_01");
  const auto second = dungeons.Get("greenhollow_02");
  EXPECT_TRUE(first->CanEnter());
  EXPECT_FALSE(second->CanEnter());

  // The win is added from a worker thread below, yet listeners must hear of it on the main thread.
  const auto listening =
      first->DungeonFinishedChanged.Subscribe([](auto&, auto&) { EXPECT_TRUE(Engine::IsMainThread()); });
  for (const int rating : {1, 3}) {
    server.FinishDungeon("greenhollow_01", rating);
    Await(RunOnWorker([&] { dungeons.AddFinishedDungeon("greenhollow_01"); }));
    // The worker may be done before the first wait, and what it posted runs in the next frame.
    Step(1, 0);
    EXPECT_EQ(first->DungeonFinished()->Rating, rating);
  }
  // The second win, with rating 3, replaces the record of the first instead of adding another.
  EXPECT_EQ(dungeons.FinishedRepository().GetByCriteria({{server.PlayerId()}, "greenhollow_01"}).size(), 1u);
  EXPECT_FALSE(dungeons.FinishedRepository().GetFinishedTime("greenhollow_01", AsGuid(1)));

  dungeons.EntryRequirementsValidator().ValidateRequirements(*second, Team());
  EXPECT_TRUE(second->Requirements()->GetEntries({"DungeonPlayed"}).at(0)->IsFulfilled());
  EXPECT_FALSE(dungeons.CreateOrGet("nowhere")->CanEnter());
}

TEST_F(Dungeons, QuickLootIsLoggedOnlyWhenTheServerGrantsIt) {
  Start();
  EXPECT_THROW(dungeons.QuickLoot("greenhollow_01"), ForbiddenException);
  // The win is recorded on the server alone and the client is not told, so the permission is the
  // server's decision.
  server.FinishDungeon("greenhollow_01");
  EXPECT_THAT(dungeons.QuickLoot("greenhollow_01").Rewards.value(), testing::Not(IsEmpty()));
  EXPECT_THAT(TakeAnalytics(), ElementsAre("Win by itself"));
  EXPECT_EQ(Amount("currency_soft"), 500) << "the caller applies the loot";
}

TEST_F(Dungeons, OwnConditionsCountOnlyWithASharedRecord) {
  // Both records ask for player level 9, which the player lacks. Without an EntryRequirementsId
  // the condition is not applied, so "free" opens and "barred" does not.
  AddBlueprints("dungeons.json", R"([{"Id": "free", "Requirements": {"MinimumPlayerLevel": 9}},
    {"Id": "barred", "Requirements": {"MinimumPlayerLevel": 9, "EntryRequirementsId": "open"}}])");
  Start();
  EXPECT_TRUE(dungeons.Get("free")->CanEnter());
  EXPECT_FALSE(dungeons.Get("barred")->CanEnter());
}

TEST_F(Dungeons, AMissingRequirementsRecordFailsTheWholeFill) {
  AddBlueprints("dungeons.json",
                R"([{"Id": "fine"}, {"Id": "broken", "Requirements": {"EntryRequirementsId": "lost"}}])");
  // One unknown id leaves nothing behind, not even "fine".
  EXPECT_THROW(Await(dungeons.CacheAllAsync()), ItemNotFoundException);
  EXPECT_THAT(dungeons.GetAll(), IsEmpty());
}

TEST_F(Dungeons, EachConditionBecomesAnEntryWithItsOwnVerdict) {
  Start();
  // Entries come in the model's own order, not that of the JSON: DungeonPlayed precedes the
  // colours. A role's verdict depends on the whole list: Tank and Damage fail when listed without
  // Support and pass with it. Colours are judged one by one, as Red yes and Yellow no show. A
  // minimum includes its own value: hero level 1 meets 1 but not 2.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"HeroColors": ["Red", "Yellow"], "DungeonPlayed": "nowhere"})", "nowhere no, Red yes, Yellow no"},
      {R"({"HeroRaces": ["Human", "Sylvan"], "HeroRoles": ["Tank", "Damage"]})",
       "Human yes, Sylvan yes, Tank no, Damage no"},
      {R"({"HeroRaces": ["Brute"], "HeroRoles": ["Tank", "Damage", "Support"]})",
       "Orc no, Tank yes, Damage yes, Support yes"},
      {R"({"MinimumHeroLevel": 1, "MinimumHeroPower": "9000.5", "MinimumHeroStars": 1, "MinimumPlayerLevel": 2, "MinimumTeamPower": "1"})",
       "Hero Lv 1 yes, Hero Power 9000.5 no, Stars 1 yes, Player Lv 2 no, Team Power 1 yes"},
      {R"({"MinimumHeroLevel": 2, "MinimumHeroPower": "1", "MinimumHeroStars": 2, "MinimumPlayerLevel": 1, "MinimumTeamPower": "90000"})",
       "Hero Lv 2 no, Hero Power 1 yes, Stars 2 no, Player Lv 1 yes, Team Power 90000 no"},
      {R"({"AnyRequiredTagsForAllHeroes": ["Warden", "Healer"], "AllRequiredTagsForAnyHero": ["Healer", "Pirate"]})",
       "Healer yes, Pirate no, Warden yes, Healer no"},
      {R"({"HeroRaces": ["Human", "Sylvan"]})", "Human yes, Sylvan yes"},
      {"{}", ""},
  };
  for (const auto& [json, expected] : cases) {
    const auto model = Requirements(json);
    dungeons.EntryRequirementsValidator().ValidateRequirements(*model, Team());
    const auto verdicts = Select(
        model->Entries(), [](const auto& entry) { return entry->Name() + (entry->IsFulfilled() ? " yes" : " no"); });
    EXPECT_EQ(JoinToString(verdicts, ", "), expected);
    // The model is fulfilled when no entry fails, so an empty list passes. The search needs a
    // blank before "no"; "nowhere" is the first word of its text and does not match.
    EXPECT_EQ(model->IsFulfilled(), std::string_view(expected).find(" no") == std::string_view::npos) << json;
  }
}

TEST_F(Dungeons, AutoFitKeepsWhoFitsAndAddsOwnedHeroesWhoDo) {
  server.GrantHero("Ugrum");
  Start();
  const TeamCharactersValidator fit(Get<ICharacterService>(), {dungeons, Get<IPlayerProfileService>()});
  // Team power and player level are not traits of a single hero, so the first case drops nobody.
  // Members who fit keep their order and other owned heroes follow, as Ugrum does after Dorvik and
  // Morvash. One colour of a list is enough, but separate conditions must hold together: Support
  // and Red leave just Ugrum.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"MinimumTeamPower": "90000", "MinimumPlayerLevel": 9})", "Dorvik Quilby Morvash Pellarin"},
      {R"({"HeroColors": ["Red", "Blue"]})", "Dorvik Morvash Ugrum"},
      {R"({"HeroRaces": ["Brute", "Sylvan"]})", "Quilby Ugrum"},
      {R"({"HeroRoles": ["Support"], "HeroColors": ["Red"]})", "Ugrum"},
      {R"({"MinimumHeroLevel": 2})", ""},
  };
  for (const auto& [json, expected] : cases)
    EXPECT_EQ(JoinToString(Names(fit.Validate(Team(), *Requirements(json))), " "), expected) << json;
}

class Islands : public ServicesFixture {
 protected:
  std::vector<std::string> Events() { return Select(islands.GetAvailableEventsCampaign(), &IslandModel::Id); }

  IIslandService& islands = Get<IIslandService>();
};

TEST_F(Islands, AnEventOpensWithItsDungeonAndClosesAfterItsHours) {
  Start();
  const auto frostfall = islands.Get("frostfall");
  std::vector<bool> storedWhenHeard;
  // Records what the island itself says while the listener runs. The expected false, then true
  // means that a change is announced before it is stored: still closed on opening, still open on
  // closing.
  const auto listening = frostfall->OnEventIslandAvailabilityChange.Subscribe(
      [&](bool, bool) { storedWhenHeard.push_back(frostfall->IsEventAvailable()); });
  EXPECT_THAT(Events(), IsEmpty());

  for (const char* id : {"greenhollow_05", "greenhollow_12"}) {
    server.FinishDungeon(id);
    Get<DungeonService>().AddFinishedDungeon(id);
  }
  // These 118.5 hours and the later 49.5 add up to 168, seven days, by which time frostfall has
  // closed. The "2d 1h" shown in between is 49 hours.
  Pass(TimeSpan::FromHours(118.5));
  EXPECT_THAT(Events(), ElementsAre("warden_trials", "frostfall"));
  EXPECT_EQ(islands.RemainingTimeInStringForm(islands.GetEventRemainingTime(*frostfall).value()), "Ends in: 2d 1h");
  EXPECT_FALSE(islands.GetEventRemainingTime(*islands.Get("warden_trials")));

  Pass(TimeSpan::FromHours(49.5));
  EXPECT_THAT(Events(), ElementsAre("warden_trials"));
  EXPECT_THAT(storedWhenHeard, ElementsAre(false, true));
}

TEST_F(Islands, OnlyTheNearestComingEventIsListedAndItComesLast) {
  // "soon" opens an hour after the win and so comes before "later". "unearned" lacks its win, and
  // an empty Requirement keeps "startless" out, while "always" has none and is open.
  AddBlueprints("islands.json", R"([
    {"Id": "later", "Type": "Event", "Requirement": {"DateTimeMustHavePassed": "2030-06-01T00:00:00Z"}},
    {"Id": "soon", "Type": "Event", "Requirement": {"DateTimeMustHavePassed": "2030-01-01T00:00:00Z",
                                                    "DungeonPlayed": "greenhollow_01", "DungeonPlayedHoursDelay": 1}},
    {"Id": "unearned", "Type": "Event", "Requirement": {"DateTimeMustHavePassed": "2030-01-01T00:00:00Z",
                                                        "DungeonPlayed": "greenhollow_02"}},
    {"Id": "startless", "Type": "Event", "Requirement": {}},
    {"Id": "always", "Type": "Event"}])");
  server.FinishDungeon("greenhollow_01");
  Start();
  // One second into the hour, 59 minutes and 59 seconds remain, and the text drops the seconds.
  Pass(TimeSpan::FromSeconds(1));
  EXPECT_THAT(Events(), ElementsAre("always", "soon"));
  EXPECT_EQ(islands.StartTimeInStringForm(islands.GetStartEventRemainingTime(*islands.Get("soon")).value()),
            "Start in: 59 minutes");
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
