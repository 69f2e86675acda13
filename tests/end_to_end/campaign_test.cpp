/*
 * Plays the campaign through the game's own screens, from the list of levels through the
 * preparation to the battle and back. A test sets up the player on `server`, opens a screen with
 * OpenLevels or Prepare, and then compares what is shown with what the server has stored.
 * `network` makes chosen requests fail and counts the ones sent, which shows whether a tap reached
 * the server. The chapters test at the end calls the cutting function directly and needs no game.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "combat_scene/characters/character_view.h"
#include "foundation/presentation/value_presentation.h"
#include "foundation/scenes/scene_names.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "rules/world/island.h"
#include "screens/level_select/chapters.h"
#include "screens/level_select/expandable_resources.h"
#include "screens/photo_studio/photo_studio_view.h"
#include "screens/preparation/dungeon_panel.h"
#include "services/characters/character_service.h"
#include "services/resources/resource_service.h"
#include "tests/support/game/battle_player.h"
#include "tests/support/server/shipped_records.h"

namespace Zendra::Vantorra::Game {
namespace {

using Server::Fault;
using testing::ElementsAre;
using testing::SizeIs;

constexpr const char* Energy = "energy_campaign";
constexpr const char* Gold = "currency_soft";
// The star stands for the team's id, so the same pattern serves for counting the requests and for
// making one fail.
constexpr const char* TeamPosts = "player/teams/*/combatants";

class Campaign : public GameTest {
 protected:
  // Starts the game, so progress, heroes and balances that the list should reflect have to be on
  // the server before this call.
  Driver& OpenLevels() { return Start().Tap("Greenhollow").WaitFor("Chapter 1").Wait(1.5); }
  Driver& Prepare(int level) {
    return OpenLevels().Tap(fmt::format("Level{}Button", level)).WaitFor("Leader").Wait(0.5);
  }

  bool IsLocked(const std::string& card) {
    const auto object = game->Find(card);
    // Both halves are checked, so a card with cover and content both active, as in the middle of a
    // change, does not count as locked.
    return object->Find("Cover")->IsActiveSelf() && !object->Find("Open")->IsActiveSelf();
  }

  Ref<SceneObject> Slot(int index) { return &game->Find("TeamSlots")->Child(index); }

  std::vector<std::string> TeamShown() {
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) names.push_back(game->TextOf(Slot(i)->Find("HeroName")));
    return names;
  }

  // Compares the team twice, by id on the server and by name on the screen. The screen always has
  // four slots, so three heroes are padded with one empty name, whereas the server's list must
  // hold exactly three ids.
  void ExpectTeam(const std::vector<std::string>& heroes) {
    EXPECT_EQ(server.Team().CombatantIds, Select(heroes, [&](const auto& hero) { return server.Hero(hero)->Id; }));
    auto slots = heroes;
    slots.resize(4);
    EXPECT_EQ(TeamShown(), slots);
  }
};

TEST_F(Campaign, ANewPlayerWinsLevelsRisesAndFindsItAllAgainAfterARestart) {
  server.GrantHero("Ugrum");
  // Lets the player obtain Brakka further down, when her card is tapped in the list of heroes.
  server.SetBalance("token_brakka", 30);
  const auto energy = server.Balance(Energy);
  const auto gold = server.Balance(Gold);
  const Server::ShippedRecords& records = Server::Shipped();
  // The gold expected after the first level; the reward of the second is added only where the text
  // is checked after the restart.
  const auto afterFirst = gold + records.FirstWinGold("greenhollow_01", Gold);
  OpenLevels().ScreenshotAtEveryShape("levels_new");
  EXPECT_TRUE(IsLocked("Level2"));
  // Opening one card must not dissolve the covers of the others.
  const auto cover = [&](const char* card) {
    return game->Find(card)->Find("Cover")->GetComponent<Image>()->GetMaterial();
  };
  EXPECT_NE(cover("Level1"), cover("Level2"));

  game->Tap("Level1Button").WaitFor("Ready").Wait(0.5).ScreenshotAtEveryShape("preparation");
  // Ugrum takes the place of the hero in the third slot, which is where the last line of this test
  // expects him again.
  game->Tap(Slot(2)).WaitFor("Bench/Ugrum").ScreenshotAtEveryShape("preparation_bench").Tap("Bench/Ugrum");
  game->Tap("Ready");
  BattlePlayer first(*game);
  ASSERT_TRUE(first.AwaitMove());
  EXPECT_THAT(first.Heroes(), testing::Contains(testing::ResultOf([](const auto& hero) { return hero->Combatant().Id; },
                                                                  server.Hero("Ugrum")->Id)));
  first.PlayToTheEnd().Tap("Continue");

  game->WaitForScene(SceneNames::Main).WaitFor("Level1/Star1").Wait(1.5).Screenshot("levels_after_a_win");
  EXPECT_GT(server.Rating("greenhollow_01"), 0);
  EXPECT_EQ(server.Balance(Energy), energy - records.DungeonOf("greenhollow_01").Cost->ResourceAmount);
  EXPECT_EQ(game->TextOf("LevelSelectScreen/Gold"), ToPresentation(afterFirst));
  EXPECT_TRUE(IsLocked("Level3"));

  game->Tap("Level2Button").Tap("Ready");
  BattlePlayer(*game).PlayToTheEnd().Tap("Continue");
  game->WaitFor("Level up!").Tap("LevelUpContinueButton").Tap("LevelsHomeButton").WaitFor("Lv. 2");

  game->Tap("Profile").WaitFor("Team/Ugrum").Tap("CloseButton").WaitUntilGone("PlayerProfileDialog");
  game->Tap("Heroes").WaitFor("SortButton/Power").Tap("SortButton").WaitFor("SortButton/Stars");
  game->Tap("Brakka").Wait(1.5).Tap("HomeButton").WaitFor("Lv. 2");

  // What is checked from here on has to come through a restart of the server and a newly started
  // game.
  server.Restart();
  Start().WaitFor("Lv. 2");
  EXPECT_EQ(game->TextOf("Gold"), ToPresentation(afterFirst + records.FirstWinGold("greenhollow_02", Gold)));
  // Six heroes are the four that the player starts with, Ugrum who was granted, and Brakka who was
  // added during play.
  game->Tap("Heroes").WaitFor(fmt::format("6/{}", records.Heroes().size())).Tap("HomeButton");
  EXPECT_TRUE(server.Hero("Brakka"));
  game->Tap("Greenhollow").WaitFor("Level2/Star1").Tap("Level3Button").WaitFor("Ready");
  ExpectTeam({"Dorvik", "Quilby", "Ugrum", "Pellarin"});
}

TEST_F(Campaign, TheListOpensAtTheFirstLevelNotYetWonAndFollowsTheLastTabChosen) {
  server.FinishCampaignUpTo("greenhollow_13", 2);
  // Overrides the two stars given to this one level by the line above, so the list shows different
  // ratings.
  server.FinishDungeon("greenhollow_12", 3);
  OpenLevels().ScreenshotAtEveryShape("levels");
  // A chapter holds ten levels and its cards are numbered from 1 again, so level 14 is card 4 of
  // the second chapter.
  EXPECT_TRUE(game->CanTap("Level4Button"));
  EXPECT_TRUE(game->Sees("14. Hollow Oak"));
  EXPECT_TRUE(IsLocked("Level5"));
  EXPECT_FALSE(game->Sees("Chapter 3"));

  // Three tabs are tapped without a pause, and only the last choice may decide which chapter
  // stays.
  game->TapOver("Chapter 1").TapOver("Chapter 2").TapOver("Chapter 1").Wait(2).Screenshot("levels_chapter_end");
  EXPECT_TRUE(game->Sees("10. Goblin Fort"));
  EXPECT_TRUE(game->Sees("Level8/Human"));

  // Leaving while the cards change must not leave them faded or covered.
  const auto start = game->Find("Level10Button");
  game->Tap("Chapter 2");
  Submit(*start);
  game->WaitFor("Leader").Back();
  game->Tap("Level4Button").WaitFor("Dungeon");
  // Card 4 leads to level 14, which shows that the second chapter is in place after coming back.
  EXPECT_EQ(game->TextOf("BattlePreparation/Dungeon"), "14. Hollow Oak");
}

TEST_F(Campaign, ATabChosenWhileTheChapterChangesWaitsTillTheChangeHasShownItsChapter) {
  // The second tab is tapped only 0.1 seconds after the first, while that change is still under
  // way.
  OpenLevels().Wait(2).TapOver("Chapter 2").Wait(0.1).TapOver("Chapter 1");
  const auto firstCard = [&] { return game->TextOf("Level1/Name"); };
  // The same card is watched for both names in turn. A change that skipped the first chapter would
  // never show "11. Broken Bridge" and would fail here.
  game->WaitUntil([&] { return firstCard() == "11. Broken Bridge"; }, "the chapter that was chosen first");
  game->WaitUntil([&] { return firstCard() == "1. Meadow Path"; }, "the chapter that was chosen last");
  game->WaitFor("1. Meadow Path");
}

TEST_F(Campaign, TheLaterIslandsHavePicturesOfTheirOwn) {
  server.FinishCampaignUpTo("gloomspire_02");
  Start().Tap("Gloomspire").Wait(2).Screenshot("levels_gloomspire").Tap("Back");
  game->Tap("Sunscar").Wait(2).Screenshot("levels_sunscar");
  EXPECT_TRUE(game->Sees("10. The Sun Throne"));
  EXPECT_FALSE(game->Sees("Chapter 2"));
}

TEST_F(Campaign, EachChapterOfAnIslandHasPicturesOfItsOwn) {
  server.FinishCampaignUpTo("greenhollow_13");
  const auto pictures = [&] {
    // A set keeps one entry per sprite, so ten entries for ten cards mean that no picture is
    // repeated within a chapter. The pointers are compared and never followed.
    std::set<const Sprite*> shown;
    for (int card = 1; card <= 10; ++card) {
      const auto picture =
          game->Find(fmt::format("Level{}", card))->Find("Picture")->GetComponent<Image>()->GetSprite();
      shown.insert(picture.get());
    }
    return shown;
  };
  OpenLevels().Screenshot("levels_second_chapter");
  // The second chapter is read first because the list opens there once level 13 is won.
  const auto second = pictures();
  game->TapOver("Chapter 1").Wait(2);
  const auto first = pictures();

  EXPECT_THAT(first, SizeIs(10));
  EXPECT_THAT(second, SizeIs(10));
  std::vector<const Sprite*> shared;
  // The algorithm needs both ranges sorted in the same order, which iterating over two sets of
  // pointers provides.
  std::ranges::set_intersection(first, second, std::back_inserter(shared));
  EXPECT_THAT(shared, testing::IsEmpty());
}

TEST_F(Campaign, QuickLootNeedsThreeStarsAndTheEnergy) {
  server.FinishDungeon("greenhollow_01", 3);
  server.FinishDungeon("greenhollow_02", 2);
  // Enough for the two quick loots below and no more, so that the buttons then ask for energy.
  server.SetBalance(Energy, 12);
  // Two stars are too few, so the switch must not turn the button from "Battle" to "Loot".
  OpenLevels().TapOver("Level2/Switch");
  EXPECT_EQ(game->TextOf("Level2Button/Text"), "Battle");
  game->Tap("Level1/Switch").Tap("Level1/Battle").WaitFor("Ready").Back().Tap("Level1/Switch");

  // The refused loot must leave the gold at 500 and open no dialog, and the next tap has to work
  // normally.
  network.Inject("dungeons/*/resolve", Fault::Status(500));
  game->AllowErrors("Internal Server Error").Tap("Level1/Loot").Wait(0.5);
  EXPECT_FALSE(game->IsOpen(UiId::GenericDialog));
  EXPECT_EQ(game->TextOf("LevelSelectScreen/Gold"), "500");

  // The second tap lands where "Ok" was and must not set off anything while the dialog closes.
  game->Tap("Loot").WaitFor("*Received Gold = 210*").ScreenshotAtEveryShape("quick_loot").Tap("Ok").TapAgain();
  game->WaitUntilGone("GenericDialog").Tap("Loot").Tap("Ok").WaitUntilGone("GenericDialog");
  // The first quick loot pays what the first win would have, and the second only what a replay does.
  EXPECT_EQ(server.Balance(Gold), 500 + 210 + 40);
  EXPECT_EQ(game->TextOf("LevelSelectScreen/Gold"), "750");

  // Greyed, the buttons still answer, as the energy counter's "+" does.
  game->Screenshot("levels_without_energy").Screenshot("levels_without_energy_large", {1920, 1080});
  for (const char* button : {"Energy", "Loot", "Level2Button"}) {
    game->Tap(button).WaitFor("Get more Energy").Back().WaitUntilGone("Get more Energy");
  }
  // One failed request and two paid ones; the taps made without energy must not have sent another.
  EXPECT_EQ(network.Count("dungeons/*/resolve"), 3);
  EXPECT_FALSE(game->IsOpen(UiId::BattlePreparation));
  // Two hours later enough energy has come back for the level to open.
  game->Jump(2 * 3600).Tap("Level2Button").WaitFor("Ready");
}

TEST_F(Campaign, ALongListOfRewardsUnfoldsAndFoldsAgain) {
  OpenLevels();
  // Five rewards fit without the "More" button, so the test needs six to make it appear.
  ASSERT_EQ(game->Find("Level1/Icons")->ChildCount(), 5);
  EXPECT_FALSE(game->Sees("Level1/More"));

  const auto strip = game->Find("Level1")->GetComponentInChildren<Screens::ExpandableResources>();
  strip->ResetResources();
  strip->SetResources(std::vector(6, Service<IResourceService>().SoftCurrencyResource()->Blueprint()));
  // Waits before each measurement so that the height is not taken in the middle of folding.
  const auto height = [&] { return UiRect::Of(*game->Wait(0.6).Find("Level1/Viewport")).Height(); };
  const float folded = height();
  game->Tap("Level1/More");
  EXPECT_GT(height(), 2 * folded);
  // Three more taps fold, unfold and fold the list again, so it must end at its first height.
  game->Screenshot("levels_rewards").Tap("Level1/More").TapAgain().TapAgain();
  EXPECT_FLOAT_EQ(height(), folded);
}

TEST_F(Campaign, HeroesChangePlacesWithTheirPortraitsAndEveryChangeIsPosted) {
  server.GrantHero("Ugrum");
  Prepare(1);
  // Returns the view object itself, so that comparing two results tells whether a portrait moved
  // along or was made anew.
  const auto portrait = [&](int slot) {
    return Slot(slot)->GetComponentInChildren<PhotoStudioCharacterViewPresenter>()->CharacterView();
  };
  const auto morvash = portrait(2);
  ASSERT_TRUE(morvash);
  EXPECT_TRUE(game->Sees("Vanguard Strike *"));
  EXPECT_TRUE(game->Sees("Green Level") && game->Sees("Green/Boss"));

  game->Tap(Slot(2)).WaitFor("Blue/Mark");
  game->Tap(Slot(0)).WaitUntilGone("Bench");
  // The two heroes trade places, and the other two stay where they were.
  ExpectTeam({"Morvash", "Quilby", "Dorvik", "Pellarin"});
  EXPECT_EQ(portrait(0), morvash);
  // The skill shown belongs to whoever stands in the first slot, so it changes with the swap.
  EXPECT_TRUE(game->Sees("Stone Skin *"));
  EXPECT_FALSE(game->Sees("Mark"));

  // Tapping the chosen slot again cancels the choice, and so does a tap outside the bench. Neither
  // may post the team.
  game->Tap(Slot(1)).Tap(Slot(1)).WaitUntilGone("Bench");
  game->Tap(Slot(1)).WaitFor("Bench/Ugrum").TapOver("Chart").WaitUntilGone("Bench");
  // Opening the screen posts the team once and the swap posts it a second time.
  EXPECT_EQ(network.Count(TeamPosts), 2);

  // The second tap of a double tap must not post the same change again, so the count rises by just
  // one.
  game->Tap(Slot(1)).Tap("Bench/Ugrum").TapAgain().WaitUntilGone("Bench");
  ExpectTeam({"Morvash", "Ugrum", "Dorvik", "Pellarin"});
  EXPECT_EQ(network.Count(TeamPosts), 3);
  game->Tap(Slot(1)).WaitFor("Bench/Quilby");
  EXPECT_FALSE(game->Sees("Bench/Ugrum"));
}

TEST_F(Campaign, TheTeamIsFittedToTheLevel) {
  server.FinishCampaignUpTo("greenhollow_07");
  server.SetTeamLevel(10);
  Prepare(8).Tap(Slot(3)).Wait(0.6).Screenshot("preparation_humans");
  EXPECT_TRUE(game->Sees("Not enough heroes"));
  // Quilby is taken out and the others close up, which leaves the fourth slot empty while "Ready"
  // still works.
  ExpectTeam({"Dorvik", "Morvash", "Pellarin"});
  EXPECT_TRUE(game->Sees("Requirements/Human"));
  // The id of a level must not turn up in any text the player sees.
  EXPECT_FALSE(game->Sees("*greenhollow_07*"));
  EXPECT_TRUE(game->CanTap("Ready"));
}

TEST_F(Campaign, ReadyFollowsTheRequirements) {
  server.FinishCampaignUpTo("greenhollow_05");
  server.GrantHero("Vexa", 40);
  // Vexa is the one who meets the requirement: "Ready" goes off when Pellarin replaces her and
  // comes back when she returns in another slot.
  server.SetTeam({"Dorvik", "Quilby", "Morvash", "Vexa"});
  Prepare(6);
  EXPECT_TRUE(game->CanTap("Ready") && !game->Sees("Unmet"));

  game->Tap(Slot(3)).Tap("Bench/Pellarin").WaitUntilGone("Bench").Screenshot("preparation_unmet").TapOver("Ready");
  EXPECT_TRUE(game->Sees("Unmet"));
  // Tapping "Ready" while a requirement is unmet must not begin loading the battle.
  EXPECT_FALSE(game->IsOpen(UiId::LoadingOverlay));

  game->Tap(Slot(0)).Tap("Bench/Vexa").WaitUntilGone("Bench");
  EXPECT_TRUE(game->CanTap("Ready") && !game->Sees("Unmet"));
}

TEST_F(Campaign, WithoutAFittingHeroTheTeamStaysAsItIsAndReadyIsOff) {
  server.FinishCampaignUpTo("greenhollow_17");
  // With 17 levels won the list opens at the second chapter, so card 8 is level 18.
  Prepare(8).Screenshot("preparation_nobody").Tap(Slot(0)).Wait(0.5);
  EXPECT_TRUE(game->Sees("Not enough heroes"));
  EXPECT_FALSE(game->CanTap("Ready") || game->Sees("Leader Skill"));
  EXPECT_TRUE(game->Find("Hero Lv 10")->Parent()->Find("Unmet")->IsActiveSelf());
  // The server keeps all four heroes, as an unfittable team must not be replaced by an empty one.
  EXPECT_THAT(server.Team().CombatantIds, SizeIs(4));
  game->Tap("Back").WaitFor("18. Icicle Hall");
}

TEST_F(Campaign, AFailedTeamCallChangesNothingAndCanBeTriedAgain) {
  OpenLevels().AllowErrors("Internal Server Error");
  // Opening the preparation reads the teams and then posts the fitted one. Each pass breaks one of
  // these calls, and the next attempt must not suffer from the failure before it.
  for (const char* path : {"player/teams", TeamPosts}) {
    network.Inject(path, Fault::Status(500));
    game->Tap("Level1Button").Wait(0.5);
    EXPECT_FALSE(game->Sees("BattlePreparation"));
  }
  game->Tap("Level1Button").WaitFor("Ready");

  network.Inject(TeamPosts, Fault::Status(500));
  game->Tap(Slot(0)).Tap(Slot(1));
  // The swap was refused, so neither the screen nor the server may show it.
  ExpectTeam({"Dorvik", "Quilby", "Morvash", "Pellarin"});
  // A single tap is enough because the first slot is still chosen after the failed swap.
  game->Tap(Slot(1));
  ExpectTeam({"Quilby", "Dorvik", "Morvash", "Pellarin"});
}

TEST_F(Campaign, APortraitThatCannotBeLoadedDoesNotHoldUpTheBattle) {
  OpenLevels();
  // Runs after the list has opened and before the preparation needs the portrait, so the file is
  // cut short between the two.
  for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
    if (file.path().filename() == "quilby3d") std::filesystem::resize_file(file.path(), 10);
  }
  // Leaves out the first letter so that the text matches both "Quilby" and "quilby".
  game->AllowErrors("uilby").Tap("Level1Button").WaitFor("Ready").Wait(0.5);
  EXPECT_FALSE(Slot(1)->Find("Portrait")->IsActiveSelf());
  EXPECT_TRUE(game->CanTap("Ready"));
}

TEST_F(Campaign, TheBossOfTheLastWaveGivesTheLevelItsColour) {
  Prepare(1);
  // Without a colour the enemy keeps the one of its character; a given colour, even None, takes
  // its place.
  const auto enemy = [](const std::string& assetId, std::optional<CharacterColor> color = {}) {
    return Enemy{AsGuid("character:" + assetId), 1, color};
  };
  // Each case pairs the enemies of the last wave with the expected colour. In the third, the red
  // goblin is not the boss, so the raider's yellow counts; with no enemies there is no colour at
  // all.
  const std::pair<std::vector<Enemy>, std::optional<CharacterColor>> cases[] = {
      {{enemy("Goblin"), enemy("Raider"), enemy("GloomKing")}, CharacterColor::Purple},
      {{enemy("Goblin"), enemy("Ogre", CharacterColor::None)}, CharacterColor::None},
      {{enemy("Raider"), enemy("Goblin", CharacterColor::Red)}, CharacterColor::Yellow},
      {{}, std::nullopt},
  };
  for (const auto& [enemies, color] : cases) {
    Dungeon dungeon;
    dungeon.Waves.emplace(2);
    // An ogre in the first wave must not influence the result, which is most visible in the case
    // whose last wave is empty.
    dungeon.Waves->front().Enemies = {enemy("Ogre")};
    dungeon.Waves->back().Enemies = enemies;
    EXPECT_EQ(Screens::GetBossColor(dungeon, Service<ICharacterService>()), color);

    // The chart has no place for a colourless boss, and a level without one has no banner.
    game->Find("BattlePreparation")->GetComponentInChildren<Screens::BattlePreparationDungeonPresenter>()->Set(dungeon);
    EXPECT_EQ(game->Step().Sees("Chart/*/Boss"), color && color != CharacterColor::None);
    EXPECT_EQ(game->Sees("BossColor"), color.has_value());
  }
}

TEST(Chapters, HoldTenLevelsAndEndAtSixty) {
  Island island;
  island.MapNodeIds.resize(25);
  // Only the number of ids matters here: 25 are cut into 10, 10 and a remainder of 5.
  EXPECT_THAT(Screens::CutIntoChapters(island), ElementsAre(SizeIs(10), SizeIs(10), SizeIs(5)));
  island.MapNodeIds.resize(61);
  // The sixty-first level is dropped instead of opening a seventh chapter.
  EXPECT_THAT(Screens::CutIntoChapters(island), testing::AllOf(SizeIs(6), testing::Each(SizeIs(10))));
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
