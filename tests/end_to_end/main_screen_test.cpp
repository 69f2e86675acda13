/*
 * Covers the main screen and what opens from it: islands, links, gated features, small dialogs,
 * level-ups, the hero dot and the profile. A typical test prepares the local server or a network
 * fault, starts the game, acts through the driver and compares what is shown. Changes to the
 * server's records come before a Start, and calling Start again in the same test gives a fresh
 * game on the same server. The fixture can also reload the main scene as a battle's end does,
 * without a battle being played.
 */
#include <gmock/gmock.h>

#include "foundation/loaders/character_picture_loaders.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/scenes/scene_service.h"
#include "foundation/ui/ui_service.h"
#include "foundation/widgets/feature_gated_button.h"
#include "platform/graphics/texture.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_rect.h"
#include "screens/profile/player_profile_presenter.h"
#include "services/characters/character_service.h"
#include "services/characters/team_service.h"
#include "services/feature_gates/feature_gate_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/profile/player_profile_service.h"
#include "services/resources/resource_service.h"
#include "services/state/global_state_service.h"
#include "tests/support/game/game_test.h"
#include "tests/support/server/shipped_records.h"

namespace Zendra::Vantorra::Game {
namespace {

using testing::ElementsAre;

class MainScreenTest : public GameTest {
 protected:
  /// As the end of a battle does.
  void ReturnFrom(const std::string& islandId, const std::string& dungeonId) {
    // Both ids must be set before the scene loads, because they decide whether the levels open on
    // arrival.
    Service<GlobalStateService>().CurrentIslandId = islandId;
    Service<GlobalStateService>().CurrentDungeonId = dungeonId;
    // The overlay goes up first, so that it is the current view and survives the closing of all
    // the others.
    Service<IUiService>().CreateAndShow(UiId::LoadingOverlay);
    Service<IUiService>().CloseAllExceptCurrent();
    Service<ISceneService>().LoadScene(SceneNames::Main);
    game->WaitForScene(SceneNames::Main);
  }

  // Gives the filled share of the bar, from 0 to 1. The wait lets the fill finish moving, and
  // dividing by the track's width makes the result independent of the screen's size.
  float ExperienceShown() {
    game->Wait(2);
    return UiRect::Of(*game->Find("Experience/Fill")).Width() / UiRect::Of(*game->Find("Experience/Track")).Width();
  }
};

TEST_F(MainScreenTest, AnIslandOpensOnceTheOneBeforeIsWon) {
  Start().Wait(2).ScreenshotAtEveryShape("main").TapOver("Sunscar");
  EXPECT_FALSE(game->IsOpen(UiId::LevelSelectScreen));

  // Winning all of Greenhollow opens Sunscar but not Gloomspire, which waits for Sunscar in turn.
  server.FinishCampaignUpTo("greenhollow_20");
  Start().TapOver("Gloomspire");
  EXPECT_FALSE(game->IsOpen(UiId::LevelSelectScreen));
  game->Tap("Sunscar").WaitFor("1. Burning Shore").Back().WaitFor("Heroes").Back();
  EXPECT_TRUE(game->IsOpen(UiId::MainScreen));
}

TEST_F(MainScreenTest, EachEditionHasItsOwnIslandsAndCommunity) {
  Start().Tap("Community");
  EXPECT_TRUE(game->Sees("Greenhollow/SolmaraIcon") && !game->Sees("Greenhollow/Icon"));
  Start({.ApplicationId = TarnwickId}).Tap("Community").ScreenshotAtEveryShape("main_tarnwick");
  EXPECT_TRUE(game->Sees("Greenhollow/Icon") && !game->Sees("Greenhollow/SolmaraIcon"));
  // The list gathers the links of both starts in the order in which they were opened.
  EXPECT_THAT(openedLinks, ElementsAre("https://vantorra.example/community", "https://tarnwick.example/community"));
}

TEST_F(MainScreenTest, AClosedGateSaysWhyInsteadOfOpening) {
  Start();
  Service<FeatureGateService>().Get("heroes")->SetState(FeatureGateState::Locked);
  // No gate has this id, which gives the second kind of refusal: a known gate names the level it
  // needs, an unknown one only says that something is coming.
  game->Find("Merchant")->GetComponent<FeatureGatedButton>()->SetFeatureGateId("nowhere");

  game->Tap("Heroes").Wait(0.6).Screenshot("main_locked_feature");
  EXPECT_TRUE(game->Sees("Heroes unlocked at level 1!"));
  EXPECT_GE(UiRect::Of(*game->Find("TextMessage")).RectInParent().Min.x, -960);
  game->Tap("Merchant").Wait(0.6);
  EXPECT_TRUE(game->Sees("Coming Soon"));
  // The one view is the main screen itself, so neither tap has opened anything.
  EXPECT_EQ(Service<IUiService>().Views().size(), 1);
}

TEST_F(MainScreenTest, TheSmallDialogsCloseInEveryWay) {
  Start().Tap("Help").WaitFor("OK").ScreenshotAtEveryShape("help").Tap("OK").WaitUntilGone("HelpDialog");
  game->Tap("Help").Tap("CloseButton").WaitUntilGone("HelpDialog");

  game->Tap("Settings").WaitFor("Support").Wait(0.3).ScreenshotAtEveryShape("settings");
  // The settings button is hidden while its dialog is open, which is why its return below serves
  // as the sign that the dialog has closed.
  EXPECT_FALSE(game->Sees("MainScreen/Settings"));
  game->Tap("CloseButton").Tap("MainScreen/Settings").WaitFor("Support").Back().WaitFor("MainScreen/Settings");

  game->Tap("Quit").WaitFor("Are you sure that you want to exit the game?").ScreenshotAtEveryShape("quit").Tap("No");
  game->WaitUntilGone("GenericDialog");
  // Asked after the dialog has gone, so that a late effect of the first answer would still be
  // noticed.
  EXPECT_FALSE(Engine::Current().IsQuitting());
  game->Tap("Quit").Tap("Yes");
  EXPECT_TRUE(Engine::Current().IsQuitting());
}

TEST_F(MainScreenTest, OnlyACampaignBattleLeadsBackToTheLevels) {
  Start();
  // Each row holds an island, a dungeon and whether the levels reopen. Only the first pairs an
  // island of the campaign with a dungeon that belongs to it.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"greenhollow", "greenhollow_01", true},
      {"warden_trials", "warden_trials_01", false},  // An event that is not open.
      {"FTUE", "FTUE_cards", false},
      {"greenhollow", "nowhere", false},
      {"", "greenhollow_01", false},
  };
  for (const auto& [island, dungeon, reopens] : cases) {
    // All cases run through the same checks, so a failure has to name its dungeon to be traceable.
    SCOPED_TRACE(dungeon);
    ReturnFrom(island, dungeon);
    EXPECT_EQ(game->IsOpen(UiId::LevelSelectScreen), reopens);
    // Closes the levels again, so that each case ends on the main screen.
    if (reopens) game->WaitFor("1. Meadow Path").Tap("Back");
    game->WaitFor("Heroes");
  }
}

TEST_F(MainScreenTest, ThePlayerRisesOneLevelForEachLoadAndAFailedCallOnlyPutsThatOff) {
  // Set once and never topped up, so the level-up after the failed call has to come from this same
  // amount.
  server.SetBalance("PlayerExperience", 500);
  // The fault meets the call made on the first load. The call made when the scene loads again goes
  // through.
  network.Inject("player/profile/level*", Server::Fault::Status(500));
  Launch().AllowErrors("Internal Server Error");
  game->WaitForScene(SceneNames::Main).Wait(1);
  EXPECT_FALSE(game->IsOpen(UiId::PlayerLevelUp));
  EXPECT_EQ(game->TextOf("Profile/Level"), "Lv. 1");

  ReturnFrom("", "");
  game->WaitFor("Continue").Wait(1).ScreenshotAtEveryShape("player_level_up");
  // The failed attempt is not made up for: the second load brings level 2, not 3.
  EXPECT_EQ(game->TextOf("Emblem/Level"), "2");
  EXPECT_EQ(game->Find("Rewards")->ChildCount(), 3);
  game->Tap("Continue").WaitFor("Lv. 2");
  EXPECT_EQ(server.Profile().Level, 2);
  EXPECT_EQ(game->TextOf("Gems"), "15");

  // Without rewards the dialog must still open and close, and it leaves the whole rewards section
  // out.
  Service<IPlayerProfileService>().PlayerProfileModel().SetLevelUpRewards(std::nullopt);
  Service<IUiService>().CreateAndShow(UiId::PlayerLevelUp);
  EXPECT_FALSE(game->WaitFor("Max + 1").Sees("Rewards"));
  game->Tap("Continue").WaitUntilGone("PlayerLevelUp");
}

TEST_F(MainScreenTest, TheAvatarIsTheLeadersIconOrAPlaceholder) {
  // Finds no icon by either way of loading, so even a team with a leader has to fall back to the
  // placeholder.
  struct NoIcons final : ICharacterIconLoader {
    std::shared_ptr<Texture> Load(const std::string&) override { return nullptr; }
    Task<std::shared_ptr<Texture>> LoadAsync(const std::string&) override {
      return FromResult<std::shared_ptr<Texture>>(nullptr);
    }
  };
  Start();
  // Built by hand and never asked to load anything, so it has no leader to offer.
  const TeamService noTeam(Service<ApiGatewayClient>(), Service<ICharacterService>());
  auto& icons = Service<ICharacterIconLoader>();
  NoIcons noIcons;
  const auto placeholder = Sprite::OfSymbol("account")->GetTexture();

  EXPECT_EQ(Screens::LoadPlayerAvatar(Service<TeamService>(), icons), icons.Load("Dorvik"));
  // If Dorvik's icon were the placeholder itself, the other checks could not tell the cases apart.
  EXPECT_NE(icons.Load("Dorvik"), placeholder);
  EXPECT_EQ(Screens::LoadPlayerAvatar(noTeam, icons), placeholder);
  EXPECT_EQ(Screens::LoadPlayerAvatar(Service<TeamService>(), noIcons), placeholder);
}

TEST_F(MainScreenTest, TheExperienceBarIsFullOneLevelBelowTheTop) {
  server.SetBalance("PlayerExperience", 15);
  Start();
  // 15 fills half of the first level's bar, which puts the step to level 2 at about 30.
  EXPECT_NEAR(ExperienceShown(), 0.5, 0.01);

  server.SetPlayerLevel(29);
  Start();
  EXPECT_NEAR(ExperienceShown(), 1, 0.01);
}

TEST_F(MainScreenTest, ADotMarksAHeroWhoCanBeUnlockedUntilTheButtonIsPressed) {
  Start();
  EXPECT_FALSE(game->Sees("Heroes/Pip"));
  // Given to the running game only, not to the server, so the dot has to appear without a reload.
  PlayerResource tokens;
  tokens.ResourceId = "token_ugrum";
  tokens.Amount = 999;
  Service<IResourceService>()
      .CreateOrGet(tokens.ResourceId)
      ->SetPlayerResource(std::make_shared<PlayerResource>(tokens));
  // The tokens are still there after the visit, so it is the press on the button that clears the
  // dot.
  game->WaitFor("Heroes/Pip").Tap("Heroes").Back().WaitFor("Merchant");
  EXPECT_FALSE(game->Sees("Heroes/Pip"));
}

TEST_F(MainScreenTest, TheProfileShowsTheTeamOnceAndOpensEvenWithoutIt) {
  server.GrantHero("Vexa", 40);
  // The granted Vexa is among the 5, and the total is taken from the shipped records so that it
  // follows their content.
  const std::string owned = fmt::format("5/{}", Server::Shipped().Heroes().size());
  Start().Tap("Profile").WaitFor("Team/Dorvik").ScreenshotAtEveryShape("profile");
  EXPECT_TRUE(game->Sees(owned));
  EXPECT_EQ(game->TextOf("MaxRank/Text"), "1");

  Service<IUiService>().CreateAndShow(UiId::HelpDialog);
  game->Tap("OK").WaitUntilGone("HelpDialog");
  // Another dialog has just opened and closed above the profile. Filling the team again without
  // clearing it would give 8.
  EXPECT_EQ(game->Find("PlayerProfileDialog/Team")->ChildCount(), 4);
  game->Tap("CloseButton").WaitUntilGone("PlayerProfileDialog");

  network.Inject("player/teams", Server::Fault::Status(500));
  game->AllowErrors("Internal Server Error").Tap("Profile").WaitFor(owned);
  // The owned count above does not depend on the failed call, so only the team row stays empty.
  EXPECT_EQ(game->Find("PlayerProfileDialog/Team")->ChildCount(), 0);
  game->Tap("CloseButton").WaitFor("Heroes");
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
