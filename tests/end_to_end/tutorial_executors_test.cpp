/*
 * Plays tutorials written in the tests, or runs behaviours directly, and reads the result from the
 * screen, the server and the index of the current behaviour. LaunchWithStep puts a script of one
 * step in place of the built-in one and accepts the terms, without which the start would wait.
 * Position then tells how far the step has come, counted from 0.
 */
#include "platform/ui/image.h"
#include "services/ftue/ftue_behaviours.h"
#include "services/ftue/ftue_service.h"
#include "tests/support/game/battle_player.h"

namespace Zendra::Vantorra::Game {
namespace {

using enum FtueStepBehaviourType;

/// The behaviours without views, in tutorials of the tests' own.
class TutorialExecutors : public GameTest {
 protected:
  RunningGame& LaunchWithStep(const std::string& condition, const std::string& behaviours,
                              const std::string& firstScene = "") {
    // The doubled braces are for fmt. This pattern needs them, but the two inserted texts do not,
    // unless a caller formats those first as well.
    const auto steps = fmt::format(
        R"({{"Type": "FtueSteps", "Steps": [{{"Id": "Only", "ConditionList": [{}], "BehaviourList": [{}]}}]}})",
        condition, behaviours);
    Launch({.WithTutorial = true, .FirstScene = firstScene, .BuiltInFiles = {{"Ftue/FtueStepsSolmara.json", steps}}});
    game->Tap("Accept");
    return *game;
  }

  static int Position() { return FtueService::GetStepBehaviourIndex(Service<FtueService>().GetModel()); }
};

TEST_F(TutorialExecutors, AForcedBattleOpensTheGameWithTheOwnedHeroesAndLeadsOnToTheMap) {
  server.SetTeamLevel(20);
  const auto behaviours = fmt::format(R"(
    {{"Type": "ForceGoToCombat", "CampaignId": "greenhollow", "DungeonId": "greenhollow_01",
      "Combatant1Id": "{}", "Combatant3Id": "{}"}},
    {{"Type": "WaitForSkipMovement"}},
    {{"Type": "ShowUiScreen", "UiType": "LoadingOverlay", "ExecuteNextBehaviour": true}},
    {{"Type": "ForceGoToMain"}})",
                                      AsGuid("not owned"), server.Hero("Quilby")->CharacterId);
  BattlePlayer battle(LaunchWithStep(R"({"Condition": "Location", "Value": "Combat"})", behaviours));

  ASSERT_TRUE(battle.AwaitMove());
  // Combatant1Id names nobody the player owns, so that place is left out and the hero of the third
  // is the whole team.
  ASSERT_EQ(battle.Heroes().size(), 1u);
  EXPECT_EQ(battle.Heroes()[0]->Character().AssetId, "Quilby");

  // Passing the turn is the move that WaitForSkipMovement waits for.
  battle.Pass();
  game->WaitForScene("Main").Wait(2);
  EXPECT_FALSE(game->IsOpen(UiId::CombatHybrid));
  EXPECT_EQ(Service<FtueService>().GetCurrentStep(), nullptr);
}

TEST_F(TutorialExecutors, TheOverlayWaitsForALevelAndThenForcesABattle) {
  server.SetTeamLevel(20);
  // The experience must be there before the launch: the first behaviour waits for level 2, and no
  // battle has been played to earn it.
  server.SetBalance("PlayerExperience", 500);
  LaunchWithStep("", fmt::format(R"(
    {{"Type": "PlayerLevelUp", "LevelReached": 2}}, {{"Type": "Wait", "WaitAmount": 1}},
    {{"Type": "ForceGoToCombat", "CampaignId": "greenhollow", "DungeonId": "greenhollow_01", "Combatant1Id": "{}"}},
    {{"Type": "Dummy"}})",
                                 server.Hero("Quilby")->CharacterId));
  game->WaitForScene("CombatHybrid");
  EXPECT_EQ(server.Profile().Level, 2);
  EXPECT_EQ(server.Team().CombatantIds, std::vector{server.Hero("Quilby")->Id});
  // Level up, wait and battle are 0 to 2, so 3 is the Dummy at which the step rests.
  EXPECT_EQ(Position(), 3);
}

TEST_F(TutorialExecutors, TheOverlayWaitsForTheAbilitiesOfALiveClassicBattle) {
  LaunchWithStep("", R"(
    {"Type": "WaitForSelectAnyAbility"}, {"Type": "WaitForSelectAbility", "AbilityGuid": "ability:nobody's"},
    {"Type": "Dummy"})",
                 "CombatClassic");
  const auto act = [&] {
    game->WaitUntil([&] { return game->CanTap("AbilityButton1"); }, "a hero's turn", 300)
        .Tap("AbilityButton1")
        .Wait(0.5);
  };
  act();
  EXPECT_EQ(Position(), 1);
  act();
  EXPECT_EQ(Position(), 1) << "another ability is awaited";
}

TEST_F(TutorialExecutors, AnAbilityButtonIsHiddenLockedAndAwaitedByItsTag) {
  // The condition never holds, so that only the executors below move the tutorial.
  LaunchWithStep(R"({"Condition": "MinLevel", "Value": "99"})", "{}, {}, {}, {}, {}, {}, {}, {}", "CombatClassic");
  const char* button = "AbilityButton1";
  game->WaitUntil([&] { return game->CanTap(button); }, button, 300);
  // Executes a behaviour directly, past the script; the frame after it lets the button show the
  // change.
  const auto perform = [&](IFtueBehaviour&& executor, FtueStepBehaviourType type) {
    executor.Execute({.Type = type, .HideShowAbilityTag = button, .AbilityButtonCooldown = 7});
    game->Step();
  };
  // Counts the images under the button, which measures hiding without naming the button's parts.
  const auto pictures = [&] { return game->Find(button)->GetComponentsInChildren<Image>().size(); };

  const auto whole = pictures();
  perform(FtueShowHideAbilityBehaviour(), HideAbilityButton);
  EXPECT_LT(pictures(), whole);
  perform(FtueShowHideAbilityBehaviour(), ShowAbilityButton);
  EXPECT_EQ(pictures(), whole);

  perform(FtueInteractabilityAbilityBehaviour(), AbilityButtonNotInteractable);
  EXPECT_FALSE(game->CanTap(button));
  perform(FtueShowAbilityButtonCooldownBehaviour(), ShowAbilityButtonCooldown);
  EXPECT_TRUE(game->Sees("AbilityButton1/7"));
  perform(FtueInteractabilityAbilityBehaviour(), AbilityButtonInteractable);
  perform(FtueWaitForSelectAbilityBehaviour(), WaitForSelectAnyAbility);

  perform(FtueWaitForAbilityButtonPressBehaviour(), WaitForAbilityButtonPress);
  // Seven calls were made and the index is 6: the last one did not advance by itself, and the tap
  // on the button does it.
  EXPECT_EQ(Position(), 6);
  game->Tap(button);
  EXPECT_EQ(Position(), 7);
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
