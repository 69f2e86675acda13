// Scripts of their own, for the behaviours that the game's tutorial does not use and for faulty data.
#include "combat_scene/model/combat_service.h"
#include "combat_scene/presentation/character_presentation.h"
#include "combat_screen/deck/deck_view.h"
#include "platform/graphics/window.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "tests/support/game/tutorial_player.h"
#include "tutorial/battles/ftue_combat_scene_base.h"
#include "tutorial/overlay/ftue_presenter.h"

namespace Zendra::Vantorra::Game::Tutorial {
namespace {

using enum FtueStepBehaviourType;

// Placeholders such as $Dungeon are filled from the With of the step that holds this text. It ends
// in a comma, so at least one behaviour has to follow.
constexpr const char* OpenBattle = R"(
  {"Type": "ForceGoToFtueCombat", "CampaignId": "FTUE", "DungeonId": "$Dungeon", "UseDefaultCombatants": "$Default",
   "Combatant1Id": "character:Dorvik", "Combatant2Id": "character:Vexa"},
  {"Type": "AddCombatDirector", "CombatDirectorBlueprint": {"Type": "Ftue${Mode}CombatInitializedDirectorBlueprint"}},
  {"Extends": "Ftue/_Pieces/Wave", "With": {"Index": 0}},)";

// The Run methods launch the game with a script in place of the built-in steps and choose where it
// plays: in the main scene, or in a battle that OpenBattle begins. Reach then waits for a
// behaviour, while Current, CountOf and Combatants read the state the script has led to.
class TutorialScript : public GameTest {
 protected:
  /// The script ends with a `Dummy`, at which it stays.
  void Run(const std::string& stepFields, const std::string& behaviours) {
    // The step's fields go between two commas, so they must not be empty.
    const auto steps = R"({"Type": "FtueSteps", "Steps": [{"Id": "Script", )" + stepFields + R"(, "BehaviourList": [)" +
                       behaviours + R"(, {"Type": "Dummy"}]}]})";
    Launch({.WithTutorial = true, .BuiltInFiles = {{"Ftue/FtueStepsSolmara.json", steps}}}).Tap("Accept");
  }
  void RunInMain(const std::string& behaviours) { Run(R"("ConditionList": [{"Value": "Main"}])", behaviours); }
  void RunCardBattle(const std::string& behaviours) {
    Run(R"("ConditionList": [{"Value": "FtueHybridCombat"}], "With": {"Mode": "Hybrid", "Dungeon": "greenhollow_01", "Default": true})",
        OpenBattle + behaviours);
  }
  void RunClassicBattle(const std::string& behaviours) {
    Run(R"("With": {"Mode": "Classic", "Dungeon": "FTUE_classic", "Default": false})", OpenBattle + behaviours);
  }

  static FtueStepBehaviourType Current() { return Service<FtueService>().GetCurrentStepBehaviour()->Type; }
  // Compares types and not places, so a script with several behaviours of one type is held to be
  // there at the first it meets.
  Driver& Reach(FtueStepBehaviourType type) {
    return game->WaitUntil([&] { return Current() == type; }, EnumName(type)).Step(2);
  }
  template <class TView>
  static std::size_t CountOf() {
    // Sees just the views below the presenter's own object; one parented elsewhere is not counted,
    // which the highlight test relies on.
    return SystemOf<World>().FindFirst<FtuePresenter>()->Owner().GetComponentsInChildren<TView>().size();
  }
  static CombatantList Combatants() { return SystemOf<World>().FindFirst<FtueCombatSceneBase>()->AllCombatants(); }
};

TEST_F(TutorialScript, AViewThatFollowsItsOwnHidingIsANewOneAndATapAdvancesOnce) {
  RunInMain(R"(
    {"Type": "BlockUserInteraction"}, {"Type": "AllowUserInteraction"}, {"Type": "BlockUserInteraction"},
    {"Type": "ShowPointingIndication", "ObjectTag": "GachaButton"}, {"Type": "HidePointingIndication"},
    {"Type": "ShowPointingIndication", "ObjectTag": "GachaButton"},
    {"Type": "ShowPointingIndication", "ObjectTag": "HeroesButton"},
    {"Type": "ShowHighlight", "ObjectTag": "GachaButton"}, {"Type": "HideHighlight"},
    {"Type": "ShowHighlight", "ObjectTag": "GachaButton", "ObjectToMoveTag": "Nothing"},
    {"Type": "AllowUserInteraction"},
    {"Type": "ShowHighlight", "ObjectTag": "HeroesButton", "AllowClickOnSelectedArea": true},
    {"Type": "TextDialog", "Text": "Hello", "AllowClick": true})");
  TutorialPlayer(*game).AwaitRequest();
  // Views shown, hidden and shown again must come down to two; a leftover of any hiding would
  // raise the count.
  EXPECT_EQ(CountOf<FtueView>(), 2u);

  game->TapOver("GachaButton").Back().TapOver("HeroesButton").WaitFor("Hello").TapAgain();
  // The tap went through the highlighted area to the button below, besides advancing the script.
  EXPECT_TRUE(game->IsOpen(UiId::HeroCollectionScreen));
  EXPECT_EQ(Current(), TextDialog) << "its first second is safe from taps";
  // Past the first second, one tap advances and the next must not: a further advance would leave
  // the closing Dummy.
  game->Wait(1).TapAgain().TapAgain().Wait(0.5);
  EXPECT_EQ(Current(), Dummy);
  EXPECT_EQ(CountOf<FtueTextDialogView>(), 0u);
}

TEST_F(TutorialScript, AHighlightFitsItsTargetsAtEveryShapeAndUnderTheirCanvas) {
  RunInMain(R"(
    {"Type": "ShowHighlight", "ObjectTag": "HeroesButton", "ObjectToMoveTag": "GachaButton", "ForceParentingTarget": true},
    {"Type": "ShowPointingIndication", "ObjectTag": "GachaButton"},
    {"Extends": "Ftue/_Pieces/Hint", "With": {"Who": "Quilby", "Text": "Heroes and chests."}})");
  Reach(Dummy).Wait(0.5).ScreenshotAtEveryShape("tutorial/overlay");
  const auto areaOf = [&](const char* name) {
    const auto object = game->Find(name);
    return Canvas::Of(*object)->ScreenRectOf(UiRect::Of(*object));
  };
  // A narrow 4:3 and a wide 7:3 window: the views have to follow the buttons when the layout
  // moves.
  for (const glm::ivec2 size : {glm::ivec2(960, 720), glm::ivec2(1680, 720)}) {
    game->Resize(size).Step(3);
    // One focus spans both targets: its lower corner is that of HeroesButton and its upper that of
    // GachaButton, to within one pixel.
    EXPECT_LT(glm::distance(areaOf("Focus").Min, areaOf("HeroesButton").Min), 1);
    EXPECT_LT(glm::distance(areaOf("Focus").Max(), areaOf("GachaButton").Max()), 1);
    EXPECT_LT(glm::distance(SystemOf<World>().FindFirst<FtuePointingIndicationView>()->From(),
                            areaOf("GachaButton").Center()),
              1);
  }
  // The focus was measured above, so the highlight exists; a count of 0 shows that it hangs
  // elsewhere than under the presenter.
  EXPECT_EQ(CountOf<FtueHighlightView>(), 0u);
  game->Tap("GachaButton");
  EXPECT_TRUE(game->IsOpen(UiId::GachasMainScreen));

  EnterBattle("greenhollow_01").WaitForScene("CombatHybrid");
  // The views must go with their scene, also the one parented outside the presenter.
  EXPECT_FALSE(SystemOf<World>().FindFirst<FtueView>());
}

TEST_F(TutorialScript, TheSpeechStandsBelowThePlayersNameOnlyWhereTheNameIsShown) {
  RunInMain(R"(
    {"Extends": "Ftue/_Pieces/Say", "With": {"Who": "Dorvik", "Text": "Welcome home.", "Label": "None", "Number": 0}},
    {"Type": "ShowUiScreen", "UiType": "GachasMainScreen", "ExecuteNextBehaviour": true},
    {"Type": "Wait", "WaitAmount": 0.5},
    {"Extends": "Ftue/_Pieces/Hint", "With": {"Who": "Quilby", "Text": "Chests!"}})");
  const auto areaOf = [&](const Ref<SceneObject>& object) {
    return Canvas::Of(*object)->ScreenRectOf(UiRect::Of(*object));
  };
  const auto hides = [&](const char* name) {
    return !areaOf(game->Find("Bubble")).Overlap(areaOf(game->Find(name))).IsEmpty();
  };
  game->WaitFor("Welcome home.").Wait(0.5);
  EXPECT_FALSE(hides("Profile"));
  const float belowTheName = areaOf(game->Find("Bubble")).Center().y;

  // The wait outlasts the second in which a dialog takes no taps.
  game->Wait(1).Tap("Dim");
  Reach(Dummy).Wait(0.5).Screenshot("tutorial/speech_over_chests");
  EXPECT_FALSE(hides("Normal/Title") || hides("Fancy/Title"));
  EXPECT_NE(areaOf(game->Find("Bubble")).Center().y, belowTheName) << "without the name, it stands at the top";
}

TEST_F(TutorialScript, AFaultStopsTheTutorialAndGivesTheScreenBack) {
  // The fault comes while user input is blocked, so the taps below succeed only if stopping also
  // lifts the block.
  RunInMain(R"({"Type": "BlockUserInteraction"}, {"Type": "Wait"}, {"Type": "ShowHighlight", "ObjectTag": "Nothing"})");
  game->AllowErrors("Object with tag Nothing not found for use in highlight");
  Reach(ShowHighlight).Tap("HeroesButton").WaitFor("HeroList").Back().WaitFor("GachaButton");
  // The tutorial stays at the faulty behaviour instead of skipping it.
  EXPECT_EQ(Current(), ShowHighlight);
}

TEST_F(TutorialScript, ACardBattleObeysItsScriptAndLeavesNoCardsBehind) {
  server.GrantHero("Vexa", 20);
  // Cards a, b and c are dealt. The merge names card:x, which was not, so it must fail and leave
  // card:b for the hit further down. The hits take 420 from one goblin and 20 from the other,
  // which leaves 0 and 400.
  RunCardBattle(R"(
    {"Extends": "Ftue/_Pieces/Deal", "With": {"Card": "a", "Ability": "Dorvik/Sword Slash"}},
    {"Extends": "Ftue/_Pieces/Deal", "With": {"Card": "b", "Ability": "Vexa/Backstab"}},
    {"Extends": "Ftue/_Pieces/Deal", "With": {"Card": "c", "Ability": "Vexa/Smoke Veil"}},
    {"Type": "MergeCard", "CardGuid": "card:d", "AbilityGuid": "ability:Vexa/Backstab", "CardIdToRemove0": "card:b", "CardIdToRemove1": "card:x"},
    {"Extends": "Ftue/_Pieces/TeamTurn", "With": {"Team": "Player"}},
    {"Type": "WaitForCardMove", "CardPosition": 2},
    {"Type": "SetCombatantHealth", "Combatant": "character:Vexa", "HealthAmount": 7},
    {"Type": "WaitForAnyCardUse"},
    {"Extends": "Ftue/_Pieces/Hit", "CombatDirectorBlueprint": {"CardGuid": "card:b"},
     "With": {"Who": "Vexa", "Ability": "Backstab", "Target": "Goblin", "By": -420, "Left": 0}},
    {"Extends": "Ftue/_Pieces/Hit", "With": {"Who": "Dorvik", "Ability": "Sword Slash", "Target": "Goblin", "By": -20, "Left": 400}},
    {"Type": "PlayCombatantAnimation", "Combatant": "character:Vexa", "Animation": "Death"},
    {"Type": "HideCharacter", "Combatant": "character:Dorvik"},
    {"Type": "WaitForSkipMovement"},
    {"Type": "ShowCharacter", "Combatant": "character:Dorvik"},
    {"Type": "WaitForAnyCardMove"},
    {"Type": "AddCombatDirector", "CombatDirectorBlueprint": {"Type": "FtueHybridCombatEndedDirectorBlueprint",
     "ShowWinRewardScreen": true, "Rewards": [{"ResourceId": "currency_soft", "Quantity": 77}]}})");
  game->AllowErrors("Cannot merge card:x");
  // Neither the short drag nor the tap on a card fulfils the wait for position 2. The longer drag
  // below does, and the tap after it is the use awaited next.
  Reach(WaitForCardMove).Wait(1.5).Drag("Card0", {-184, 0}).Wait(0.5).Tap("Card1");
  EXPECT_EQ(Current(), WaitForCardMove);
  game->Drag("Card0", {-400, 0}).Wait(0.5).Tap("Card0");

  Reach(WaitForSkipMovement);
  const CombatantList all = Combatants();
  std::vector<float> bars;
  // Reads the health bars and not the model, so that what the player sees is compared; the heroes
  // come before the goblins.
  for (const auto* combatant : all) bars.push_back(PresentationOf(*combatant).HealthBar()->CurrentHealth());
  EXPECT_THAT(bars, testing::ElementsAre(379, 7, 0, 400)) << "the second hit is for the goblin that still stands";
  EXPECT_FALSE(PresentationOf(*all[0]).IsVisible());
  // Cards are left at this point, so the empty deck after the battle shows that leaving cleared
  // it.
  EXPECT_EQ(Service<CombatService>().CombatModel().Deck.size(), 2u);

  game->Tap("Skip").Step(2);
  EXPECT_TRUE(PresentationOf(*all[0]).IsVisible());
  game->Drag("Card0", {-200, 0}).WaitFor("+77").Tap("Continue").WaitFor("HeroesButton");
  EXPECT_THAT(Service<CombatService>().CombatModel().Deck, testing::IsEmpty());
  for (const char* tag : {"Card0", "PlayerCharacterHealthBar0"}) EXPECT_FALSE(SystemOf<World>().FindByTag(tag)) << tag;
  // The reward of 77 was shown but not granted: the server's balance does not include it.
  EXPECT_EQ(server.Balance("currency_soft"), 500);
}

TEST_F(TutorialScript, AClassicBattleAddsLockedHeroesAndEndsAtABehaviourItCannotPlay) {
  // Quilby is no combatant of this battle, so the third entry, slot 2 counted from 0, finds nobody
  // and is reported, while the fourth still gets its portrait.
  RunClassicBattle(R"(
    {"Extends": "Ftue/_Pieces/FirstTurn",
     "With": {"Who": "Vexa", "Second": "Dorvik", "Third": "Quilby", "Fourth": "Goblin", "Last": "Sporeling"}},
    {"Type": "HideAbilityButton", "HideShowAbilityTag": "AbilityButton1"},
    {"Type": "AbilityButtonNotInteractable", "HideShowAbilityTag": "AbilityButton1"},
    {"Type": "ShowAbilityButton", "HideShowAbilityTag": "AbilityButton1"},
    {"Type": "AbilityButtonInteractable", "HideShowAbilityTag": "AbilityButton1"},
    {"Type": "ShowAbilityButtonCooldown", "HideShowAbilityTag": "AbilityButton3", "AbilityButtonCooldown": 4},
    {"Type": "WaitForAbilityButtonPress", "HideShowAbilityTag": "AbilityButton1"},
    {"Type": "BlockUserInteraction"}, {"Type": "AddCard"})");
  // The 11 counts from 0 and includes the opening: OpenBattle fills 0 to 2, FirstTurn is 3, the
  // button behaviours are 4 to 9, the block is 10 and AddCard 11.
  game->AllowErrors("nobody to Enter at slot 2")
      .AllowErrors("cannot play behaviour 11 (AddCard) of the tutorial's step \"Script\"");
  Reach(WaitForAbilityButtonPress).Wait(1.5);
  EXPECT_EQ(Combatants().at(1)->Character().AssetId, "Vexa");
  // Dorvik fights with the health the server holds for him; Vexa takes part although this test
  // does not grant her.
  EXPECT_EQ(Health(*Combatants().at(0)), server.Hero("Dorvik")->Stats.Health);
  EXPECT_EQ(game->TextOf("AbilityButton3"), "4");
  EXPECT_TRUE(game->Sees("TurnOrder/Portrait3")) << "the entries after the absent one still play";

  // The first tap ends the wait and leads through the block to AddCard, where the script stops.
  // Leave can be tapped because stopping lifts the block.
  game->Tap("AbilityButton1").Tap("Leave").Tap("HeroesButton").WaitFor("HeroList");
}

}  // namespace
}  // namespace Zendra::Vantorra::Game::Tutorial
