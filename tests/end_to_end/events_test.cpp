/*
 * Walks from the event carousel on the main screen through the islands and their levels into a
 * battle, and checks what each screen shows and allows. The server's campaign progress decides how
 * many events there are, so it is set before the client starts; changes to the client's own
 * dungeons need a started client. With one event a tap on the carousel leads straight to its
 * levels, with two it leads to a list first. The text that announces a stage's tokens is tested on
 * its own, without a game.
 */
#include <gmock/gmock.h>

#include "commons/system/files.h"
#include "commons/text.h"
#include "platform/assets/assets.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "screens/events/carousel_panel_view.h"
#include "screens/events/event_dungeons.h"
#include "services/dungeons/dungeon_service.h"
#include "services/islands/island_service.h"
#include "services/state/global_state_service.h"
#include "tests/support/game/battle_player.h"

namespace Zendra::Vantorra::Game {
namespace {

using Server::Fault;
using testing::UnorderedElementsAre;

constexpr const char* Trials = "Warden Trials";
constexpr const char* Frostfall = "Frostfall Festival";

class Events : public GameTest {
 protected:
  void OpenOneEvent() { server.FinishCampaignUpTo("greenhollow_05"); }
  void OpenTwoEvents() { server.FinishCampaignUpTo("greenhollow_12"); }

  // Serves only while there is a single event. With two, the same tap opens EventList and no
  // marker appears.
  Driver& OpenLevels() { return game->Tap("Events").WaitFor("Marker1").Wait(0.5); }
  bool IsInView(const char* event) { return game->Sees(std::string("Events/") + event); }

  /// Within the scrolled row of stages, and not cut by its edges.
  bool IsWhollyInView(const char* name) {
    const auto areaOf = [&](const char* sought) {
      const auto object = game->Find(sought);
      return Canvas::Of(*object)->ScreenRectOf(UiRect::Of(*object));
    };
    // Both corners have to lie within the row, on both axes, with half a pixel allowed for
    // rounding. If the row begins at 0, an area from -0.4 passes and one from -0.6 fails.
    const Rect row = areaOf("Levels"), area = areaOf(name);
    return glm::all(glm::greaterThanEqual(area.Min, row.Min - 0.5f)) &&
           glm::all(glm::lessThanEqual(area.Max(), row.Max() + 0.5f));
  }
  bool IsChosen(const char* marker) { return game->Find(marker)->Find("Chosen")->IsActiveSelf(); }
  Screens::CarouselPanelView& Carousel() { return *game->Find("Events")->GetComponent<Screens::CarouselPanelView>(); }

  /// Gives a dungeon other entry requirements, for the client alone.
  static void Require(const std::string& dungeonId, std::vector<std::string> tags) {
    // Comes after Start, whose client holds the dungeon, and before the levels are opened. An
    // empty list of tags asks for no particular hero.
    EntryRequirements requirements;
    requirements.AllRequiredTagsForAllHeroes = std::move(tags);
    *Service<DungeonService>().Get(dungeonId)->Requirements() = EntryRequirementsModel(requirements, {});
  }
};

TEST_F(Events, WithoutOneTheCarouselShowsItsEditionsPictureAndATapRepeatsItsHint) {
  constexpr const char* Hint = "Win more levels to discover event islands.";
  Start().WaitFor("VantorraNoEvents").Tap("Events").Wait(0.6).Screenshot("events_none_tapped");
  EXPECT_EQ(game->TextOf("TextMessage"), Hint);
  game->Drag("Events", {-200, 0}).Wait(6).Screenshot("events_none");
  EXPECT_FALSE(game->Sees("NoEvents"));
  EXPECT_FALSE(game->IsOpen(UiId::EventLevelSelectionScreen));
  // The other edition has its own picture, and each of the two checks that the other's is absent.
  Start({.ApplicationId = TarnwickId}).WaitFor("NoEvents").Wait(1).Screenshot("events_none_tarnwick");
  EXPECT_FALSE(game->Sees("VantorraNoEvents"));
  game->Tap("Events").Wait(0.6);
  EXPECT_EQ(game->TextOf("TextMessage"), Hint);
}

TEST_F(Events, TheCarouselFollowsSwipesAndTurnsByItself) {
  OpenTwoEvents();
  Start().WaitFor(Trials).Wait(1).ScreenshotAtEveryShape("events_carousel");
  // Each swipe starts where the one before ended, so the order matters. A pull of 50 springs back
  // and one of 200 turns the panel. With two panels either direction leads to the other one: the
  // second -200 wraps round to the first panel, and 250 wraps back again.
  const struct {
    float Drag;
    const char* Then;
  } swipes[] = {{-50, Trials}, {-200, Frostfall}, {-200, Trials}, {250, Frostfall}, {50, Frostfall}};
  for (const auto& swipe : swipes) {
    game->Drag("Events", {swipe.Drag, 0}).Wait(0.4);
    // This compares pointers, so Then has to be one of the two constants; a literal with the same
    // text need not be equal.
    EXPECT_EQ(IsInView(Trials), swipe.Then == Trials) << swipe.Drag;
    EXPECT_EQ(IsInView(Frostfall), swipe.Then == Frostfall) << swipe.Drag;
  }
  // None of the swipes may have counted as a tap.
  EXPECT_FALSE(game->IsOpen(UiId::EventIslandSelectScreen));
  // Nothing turns during the first four seconds after the swipes, and the next panel must arrive
  // by itself within the seven that follow.
  game->WaitFor("Ends in: 6d 23h").Screenshot("events_carousel_second").Wait(4);
  EXPECT_FALSE(IsInView(Trials));
  game->WaitFor(Trials, 7);
}

TEST_F(Events, ThreePanelsFormARingAndOneToComeCountsDownToItsStart) {
  OpenTwoEvents();
  Start();
  // Built from the festival's blueprint as a separate island, so the new name and start do not
  // touch the one in the service.
  auto coming = std::make_shared<Island>(Service<IIslandService>().Get("frostfall")->Blueprint());
  coming->Id = coming->Name = "Thaw";
  // 27 hours are one day and three hours, and a moment later less than that. The text is therefore
  // matched as 1d with the hours left open.
  coming->Requirement = UnlockRequirement{.DateTimeMustHavePassed = SystemClock::UtcNow().AddHours(27)};
  Carousel().CreateNewPanel(LoadTemplate<Screens::IslandPanelItemView>("UI/Events/CarouselPanel"),
                            IslandModel(coming->Id, coming));

  // From the first of the three panels a swipe backwards reaches the last, and a second one the
  // middle. The two swipes forwards then pass the last and arrive at the first, which closes the
  // ring.
  game->Drag("Events", {200, 0}).WaitFor("Start in: 1d *h", 1).Screenshot("events_coming");
  game->Drag("Events", {200, 0}).WaitFor(Frostfall, 1).Drag("Events", {-200, 0}).WaitFor("Thaw", 1);
  game->Drag("Events", {-200, 0}).WaitFor(Trials, 1);
}

TEST_F(Events, AnIslandThatPaysNoTokensLeadsStraightToThePreparation) {
  OpenTwoEvents();
  Start().Tap("Events").WaitFor("EventList");
  const auto panel = game->Find("EventList")->GetComponentInChildren<Screens::IslandPanelItemView>();
  const auto island = Service<IIslandService>().Get("FTUE");
  // Puts another island into a panel that already stands in the list, so that a real tap can be
  // tried on it.
  panel->Setup(*island, true);

  game->Tap(Ref(&panel->Owner())).WaitFor("Leader");
  EXPECT_EQ(Service<GlobalStateService>().CurrentDungeonId, island->Blueprint().MapNodeIds.front());
}

TEST_F(Events, AnEventThatEndsLeavesTheCarousel) {
  // A week has 10080 minutes, so this is 10075. The events are opened that far in the past; back
  // in the present, one that lasts a week has just under five minutes left and shows four.
  const TimeSpan nearlyAWeek = TimeSpan::FromMinutes(7 * 24 * 60 - 5);
  server.Advance(-nearlyAWeek);
  OpenTwoEvents();
  server.Advance(nearlyAWeek);
  // The jump of 300 seconds covers the remaining five minutes.
  Start().Drag("Events", {-200, 0}).WaitFor("Ends in: 4 minutes").Jump(300);
  // Called for its effect; the result is not used.
  Service<IIslandService>().GetAvailableEventsCampaign();
  // Eleven seconds are enough for a carousel with a second panel to have turned, so the first one
  // still being in view means that it is alone.
  game->Wait(1).Drag("Events", {-200, 0}).Wait(11);

  EXPECT_TRUE(IsInView(Trials));
  EXPECT_FALSE(game->Sees("Dots/Unlit"));
  EXPECT_EQ(Carousel().GetPanels().size(), 1);
}

TEST_F(Events, AHeroIsLevelledForALevelThatIsThenFoughtByItsOwnTeam) {
  OpenTwoEvents();
  server.SetPlayerLevel(20);
  server.SetTeamLevel(30);
  // Granted after the team's level is set, so that this hero stays at 7, one short of the 8 that
  // the stage requires. The currency and the potions below pay for the missing level.
  server.GrantHero("Quilby", 7);
  server.SetBalance("currency_soft", 5000);
  server.SetBalance("XpPotion", 50);
  Start().Tap("Events").WaitFor("EventList").Wait(0.5).ScreenshotAtEveryShape("events_islands");
  game->Tap(std::string("EventList/") + Frostfall).WaitFor("Require level 8").ScreenshotAtEveryShape("events_levels");
  EXPECT_EQ(game->TextOf("Marker1/Reward"), "x5") << "the first win pays its tokens once more";
  EXPECT_FALSE(game->CanTap("Marker2/Medal"));
  EXPECT_FALSE(game->Sees("Required4"));
  // A tap on the button while a requirement is open must not start anything. The assertion ends
  // the test here if it does, since the next steps need this screen.
  game->TapOver("BattleButton").Wait(0.5);
  ASSERT_FALSE(game->IsOpen(UiId::LoadingOverlay));

  game->Tap("Require level 8").Tap("LevelUpButton").Wait(2).Back().WaitUntilGone("Require level 8");
  // The button is tapped twice in a row and must still lead to a single, regular battle.
  game->Tap("Marker1/Medal").Tap("BattleButton").TapAgain();
  game->WaitForScene("CombatHybrid");
  // Exactly these three in any order: the stage brings its own team, whatever team was set before.
  EXPECT_THAT(server.Team().CombatantIds,
              UnorderedElementsAre(server.Hero("Quilby")->Id, server.Hero("Morvash")->Id, server.Hero("Pellarin")->Id));
  BattlePlayer(*game).PlayToTheEnd().Tap("Continue");
  game->WaitForScene("Main");
  EXPECT_FALSE(game->IsOpen(UiId::LevelSelectScreen));
  EXPECT_EQ(server.Balance("token_gorrund"), 5);

  game->Tap("Events").Tap(std::string("EventList/") + Frostfall).WaitFor("Require level 11");
  // Only the owned part is compared, so the test does not depend on the price behind the slash.
  EXPECT_TRUE(game->TextOf("Tokens").starts_with("5/"));
  EXPECT_TRUE(IsChosen("Marker2"));
  EXPECT_EQ(game->TextOf("Marker1/Reward"), "x1");
}

TEST(EventStage, ShowsWhatTheNextWinPaysOfAToken) {
  // Without a chance the line drops with 100. The amounts 2 to 4 are stored as 2 and 5, while a
  // fixed amount keeps equal bounds.
  const auto line = [](int least, int most, std::optional<int> chance = {}, bool once = false) {
    // As the tables are read: a range's upper bound is never rolled.
    return LootTableItem{.ResourceId = "token_brakka",
                         .ClaimableOnlyOnce = once,
                         .DropBehaviour = LootTables::Behaviour::Chance,
                         .DropValue = chance.value_or(100),
                         .MinAmount = least,
                         .MaxAmount = most == least ? most : most + 1};
  };
  LootTableItem other = line(40, 40);
  other.ResourceId = "XpPotion";
  // The sure amounts add up, and the line for another resource is ignored: 1 and a single 4 make
  // x5, then x1. A range of 2 to 4 with a single 3 makes x5-7, then x2-4. A line with a chance of
  // 30 raises only the upper end, so 1 and a possible 2 read x1-3. When nothing is left to win, x0
  // is shown.
  const struct {
    std::vector<LootTableItem> Lines;
    std::string New, Won;
  } cases[] = {
      {{line(1, 1), line(4, 4, {}, true), other}, "x5", "x1"},
      {{line(2, 4), line(3, 3, {}, true)}, "x5-7", "x2-4"},
      {{line(1, 1), line(2, 2, 30)}, "x1-3", "x1-3"},
      {{line(6, 6, {}, true)}, "x6", "x0"},
  };
  for (const auto& [lines, whenNew, whenWon] : cases) {
    LootTable table;
    table.Items = lines;
    EXPECT_EQ(Screens::NextWinText(table, "token_brakka", false), whenNew);
    EXPECT_EQ(Screens::NextWinText(table, "token_brakka", true), whenWon);
  }
}

TEST_F(Events, MarkersAreChosenAndTheIndicatorsLeadBackAlongTheRope) {
  OpenOneEvent();
  server.SetTeamLevel(22);
  // One hero lacks a star and another has too low a level, so the last stage shows both kinds of
  // unmet requirement at once. The grants follow SetTeamLevel, which would otherwise raise the
  // third hero too.
  server.GrantHero("Morvash", 22, 1);
  server.GrantHero("Dorvik", 22, 2);
  server.GrantHero("Quilby", 12, 2);
  // With four stages won the fifth is the next to play, and the screen opens with it chosen.
  for (int i = 1; i <= 4; ++i) server.FinishDungeon(fmt::format("warden_trials_{:02}", i), 1);
  Start();
  OpenLevels().WaitFor("Require 2 stars").WaitFor("Require level 22").Screenshot("events_last_level");
  EXPECT_TRUE(IsChosen("Marker5"));
  EXPECT_FALSE(game->Sees("Countdown"));
  EXPECT_FALSE(game->Sees("ScrollLeft") || game->Sees("ScrollRight")) << "all five stages are in sight";

  // At their former width the stages make a rope longer than the window, and the indicators lead along it.
  const auto marker = ReadFile("content/builtin/UI/Events/Marker.json");
  Start({.BuiltInFiles = {{"UI/Events/Marker.json", ReplaceAll(marker, "[352, 250]", "[440, 250]")}}});
  OpenLevels().WaitFor("Require level 22");
  EXPECT_TRUE(IsChosen("Marker5"));
  game->Tap("ScrollLeft").WaitUntilGone("ScrollLeft").Tap("Marker1/Medal").WaitFor("*Trial of Steel");
  EXPECT_TRUE(game->CanTap("BattleButton"));
  // The banner turns over to the story and back again; the tokens in view show that the front has
  // returned.
  game->Tap("Banner/Turn").WaitFor("Prove the four*").Screenshot("events_story").Tap("Story/Turn").WaitFor("Tokens");
  game->Tap("ScrollRight").WaitFor("Marker5/Medal").Tap("Back").WaitFor("Heroes");

  // However far the rope runs past the window, the opening scroll shows the chosen last stage whole, reward and all.
  // Waiting for the first marker would scroll the row back to it, so this waits for the header instead.
  Start({.BuiltInFiles = {{"UI/Events/Marker.json", ReplaceAll(marker, "[352, 250]", "[640, 250]")}}});
  game->Tap("Events").WaitFor("Require level 22").Wait(0.5).Screenshot("events_last_level_far");
  EXPECT_TRUE(IsChosen("Marker5"));
  // The medal and the reward are measured separately, since one can be in sight while the row's
  // edge cuts the other.
  for (const char* part : {"Marker5/Medal", "Marker5/Reward"}) EXPECT_TRUE(IsWhollyInView(part)) << part;
  // Shows that the row really was longer than the window, without which the checks above would
  // prove little.
  EXPECT_TRUE(game->Sees("ScrollLeft"));
}

TEST_F(Events, OddRequirementsLeaveTheScreenUsable) {
  OpenOneEvent();
  server.SetTeamLevel(2);
  server.SetTeam({"Pellarin", "Dorvik"});
  server.FinishDungeon("warden_trials_01");
  Start().AllowErrors("More than 4 characters found!");
  Require("warden_trials_01", {});
  // Two tags at once, which the team does not meet, so the battle stays closed. The first stage,
  // now without requirements, is the counterpart.
  Require("warden_trials_02", {"Warden", "Snowfarer"});
  OpenLevels();
  EXPECT_FALSE(game->CanTap("BattleButton"));

  const auto team = server.Team().CombatantIds;
  game->Tap("Marker1/Medal").WaitUntilGone("RequiredHeroes").Tap("BattleButton");
  game->WaitForScene("CombatHybrid");
  // A stage without requirements is fought by the player's own team, which must come through the
  // start unchanged.
  EXPECT_EQ(server.Team().CombatantIds, team);
}

TEST_F(Events, AHeroWhomThePlayerLacksHasToBeFound) {
  OpenOneEvent();
  server.SetTeamLevel(2);
  Start();
  Require("warden_trials_01", {"Healer"});
  OpenLevels().Tap("Find").WaitFor("Find resources playing*").ScreenshotAtEveryShape("events_find_resources");
  // Closing the hint leads back to the same stage with nothing gained: the hero is still to be
  // found, and the battle stays closed.
  game->Tap("Ok").WaitFor("Find");
  EXPECT_TRUE(game->Sees("Ready"));
  EXPECT_FALSE(game->CanTap("BattleButton"));
}

TEST_F(Events, ABattleThatTheServerRefusesLeadsBackToTheMainScreen) {
  OpenOneEvent();
  server.SetTeamLevel(2);
  // The client shows the cost but lets the tap through, so the refusal comes from the server after
  // the battle has been requested.
  server.SetBalance("energy_campaign", 0);
  Start().AllowErrors("Not enough energy_campaign");
  EXPECT_EQ(OpenLevels().Screenshot("events_without_energy").TextOf("BattleButton/Cost"), "10");
  game->Tap("BattleButton").Tap("Leave");
  game->WaitForScene("Main").WaitFor(Trials);
}

TEST_F(Events, FailedCallsChangeNothing) {
  OpenOneEvent();
  server.SetTeamLevel(2);
  Start().AllowErrors("Internal Server Error");
  // Each injected failure is used up by one call. The first tap on the carousel fails and the next
  // one opens the levels; likewise the battle starts only at the second tap, which shows that a
  // failure leaves the screen usable.
  network.Inject("player/combatants", Fault::Status(500));
  game->Tap("Events").Wait(1);
  EXPECT_FALSE(game->Sees("BattleButton"));

  network.Inject("player/teams/*/combatants", Fault::Status(500));
  OpenLevels().Tap("BattleButton").Wait(1);
  EXPECT_EQ(Service<GlobalStateService>().CurrentDungeonId, "");
  game->Tap("BattleButton");
  game->WaitForScene("CombatHybrid");
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
