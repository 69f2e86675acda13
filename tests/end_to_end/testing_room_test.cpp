/*
 * Drives the developers' testing room through its own controls and checks what characters,
 * environments and the clock do. Enter starts the game in that scene and then listens to two
 * sources: damage messages add to hits, and the auto combat director's actions are gathered in
 * actions. Where the moment matters, tests wait for a new hit or for a number of actions rather
 * than for a fixed time. EnterWith does the same with part of the room's data replaced.
 */
#include <gmock/gmock.h>

#include "combat_scene/environment/dungeon_settings.h"
#include "combat_scene/timelines/timeline_chooser.h"
#include "devtools/testing_room/auto_combat_director.h"
#include "devtools/testing_room/spawners.h"
#include "devtools/testing_room/team_controller.h"
#include "foundation/messaging/messages.h"
#include "foundation/messaging/messenger_service.h"
#include "platform/animation/animation_controller.h"
#include "platform/assets/assets.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/lighting.h"
#include "platform/scene/world.h"
#include "tests/support/game/game_test.h"

namespace Zendra::Vantorra::Game::DevTools {

namespace {

using testing::ElementsAre;
using Action = TestRoomAutoCombatDirector::CharacterAction;

class TestingRoom : public GameTest {
 protected:
  // Listening starts once the scene is up, as the director must exist to be subscribed to; hits
  // and actions before that are not counted.
  RunningGame& Enter(std::map<std::string, std::string> files = {}) {
    Start({.FirstScene = "TestingRoom", .BuiltInFiles = std::move(files)}).Wait(2.2);
    _listening += Service<IMessengerService>().Subscribe<TriggerDamageOnTargetMessage>([this](auto&) { ++hits; });
    _listening +=
        First<TestRoomAutoCombatDirector>()->OnAction.Subscribe([this](auto& action) { actions.push_back(action); });
    return *game;
  }

  /// The room, with these fields laid over its data.
  RunningGame& EnterWith(const std::string& fields) {
    auto data = nlohmann::json::parse(ReadFile("content/builtin/DevTools/TestingRoom/Data.json"));
    // Replaces whole top-level fields: an Environments list given here takes the place of the
    // room's list and is not joined to it.
    data.update(nlohmann::json::parse(fields));
    return Enter({{"DevTools/TestingRoom/Data.json", data.dump()}});
  }

  template <class T>
  static Ref<T> First() {
    return SystemOf<World>().FindFirst<T>();
  }

  // Relies on the first team controller found being the players' one; the enemies are reached as
  // its other team.
  static Ref<TestRoomCharacterSlot> Slot(bool isPlayer, int index) {
    const auto players = First<TestRoomTeamController>();
    return (isPlayer ? players : players->OtherTeam())->Slots().at(index);
  }
  static Ref<TestRoomCharacterSlot> Player(int index) { return Slot(true, index); }
  static Ref<TestRoomCharacterSlot> Enemy(int index) { return Slot(false, index); }

  static std::string StateOf(const Ref<TestRoomCharacterSlot>& slot) {
    return slot->CharacterView()->Animator()->StateName();
  }
  static TimelineChooser& ChooserOf(const Ref<TestRoomCharacterSlot>& slot) {
    return *slot->CharacterView()->Components().TimelineChooser;
  }
  static Ref<TargetView> AimOf(const Ref<TestRoomCharacterSlot>& slot) {
    return slot->CharacterView()->AbilityResult()->SelectedTargetView();
  }

  static std::vector<std::string> LoadedScenes() {
    std::vector<std::string> names;
    for (const auto& scene : SystemOf<World>().Scenes()) names.push_back(scene->Name());
    return names;
  }

  /// At that height above the slot: 0 is its disc.
  Driver& TapSlot(const Ref<TestRoomCharacterSlot>& slot, float height = 1.6f) {
    // Projects a point above the slot onto the screen. An emptied slot has no body to tap, so its
    // disc is tapped at height 0.
    return game->TapAt(Camera::Main()->WorldToScreen(slot->Owner().Position() + AxisUp * height));
  }
  Driver& Choose(const std::string& name) { return game->Tap("Choose").Tap("CharacterWindow/" + name).Wait(0.4); }
  Driver& ChooseEnvironment(const std::string& name) {
    return game->Tap("Controls/Environment").Tap("Options/" + name);
  }
  Driver& WaitForHit() {
    // The count is copied at the call, so a hit that landed earlier does not end the wait. Two
    // more frames let the hurt state begin.
    return game->WaitUntil([this, before = hits] { return hits > before; }, "a hit").Step(2);
  }

  int hits = 0;
  std::vector<Action> actions;

 private:
  // Declared last and so destroyed first, because the handlers write to hits and actions above.
  Subscriptions _listening;
};

TEST_F(TestingRoom, TheSelectedCharacterPlaysAgainstTheChosenTarget) {
  Enter().ScreenshotAtEveryShape("devtools/room");
  TapSlot(Enemy(2));
  TapSlot(Player(2)).WaitFor("Choose/Quilby");
  EXPECT_EQ(AimOf(Player(2)), Enemy(2)->CharacterView());

  game->Tap("Venom Arrow");
  EXPECT_FALSE(game->CanTap("Quick Shot"));
  WaitForHit().Screenshot("devtools/ability");
  // Aimed at slot 2, the ability must reach the enemy in slot 0 also.
  EXPECT_EQ(StateOf(Enemy(0)), "Hurt");
  EXPECT_EQ(StateOf(Player(0)), "Idle");

  game->Tap("Colors/Purple");
  EXPECT_EQ(Player(2)->CharacterView()->GetColor(), CharacterColor::Purple);
  game->Tap("Landing").Tap("Short Version");
  EXPECT_EQ(ChooserOf(Player(2)).Director().Timeline(), ChooserOf(Player(2)).ShortLandingTimeline());

  game->Tap("Standing").Wait(3);
  EXPECT_EQ(StateOf(Player(2)), "Stand");
  game->Tap("Combat").Tap("Stun").Wait(4).Screenshot("devtools/animations");
  EXPECT_EQ(StateOf(Player(2)), "Stunned");
  game->Tap("Death").Wait(3).Tap("Revive").Wait(3);
  EXPECT_EQ(StateOf(Player(2)), "Idle");

  game->Tap("Team").WaitFor("Choose/Goblin");
  EXPECT_EQ(game->TextOf("Team"), "Enemy");
  EXPECT_EQ(AimOf(Enemy(0)), Player(0)->CharacterView());
  game->Tap("Team").WaitFor("Choose/Dorvik");
  // The target belongs to the team and not to the character: Player(0) acts now and still aims at
  // the enemy tapped at the start.
  EXPECT_EQ(AimOf(Player(0)), Enemy(2)->CharacterView());
}

TEST_F(TestingRoom, EveryCharacterCanBeChosenOnEitherSideAndPlaysAllItsAbilities) {
  Enter().Tap("Choose").WaitFor("CharacterWindow/None").Screenshot("devtools/characters").Tap("CloseButton");
  // Has to flip together with the tap on Team below, or the slot checked would not be the one that
  // was filled.
  bool isPlayer = true;
  for (const CharacterEntry entry : LoadAsset<TestRoomData>("DevTools/TestingRoom/Data")->GetUIContext().Characters) {
    SCOPED_TRACE(entry->MenuName);
    Choose(entry->MenuName);
    const auto slot = Slot(isPlayer, 0);
    ASSERT_EQ(slot->CharacterView()->GetColor(), entry->DefaultColor);
    ASSERT_GE(slot->GetAbilityData().size(), 2u);
    for (const AbilityEntry& ability : slot->GetAbilityData()) {
      game->Tap("AbilityButtons/" + ability.Label);
      EXPECT_EQ(ChooserOf(slot).Director().Timeline()->AssetName(), ability.Label);
      // Time must pass before the next tap, as the other abilities cannot be tapped while one
      // plays.
      game->Jump(0.5).Jump(0.5).Jump(0.5);
    }
    game->Tap("Team");
    isPlayer = !isPlayer;
  }
}

TEST_F(TestingRoom, AnEmptiedSlotPlaysNothingAndIsFilledAgainFromItsDisc) {
  // The charge is cut off 0.3 seconds in, so its hit must not land later: hits is still 0 below.
  Enter().Tap("Blazing Charge").Wait(0.3);
  Choose("None");
  EXPECT_FALSE(Player(0)->CharacterView());
  EXPECT_FALSE(game->Sees("Sword Slash"));

  game->Tap("Team").Tap("Stab").Wait(2);
  EXPECT_EQ(hits, 0) << "It had no target";

  game->Tap("Team");
  TapSlot(Player(1)).WaitFor("Choose/Morvash");
  TapSlot(Player(0), 0).WaitFor("Choose/None");
  Choose("Ogre");
  const auto first = Player(0)->CharacterView();
  game->Tap("Reload").Wait(0.4).Tap("Club Smash");
  // The reference has gone empty because Reload replaced the character; the hit awaited next comes
  // from its successor.
  EXPECT_FALSE(first);
  WaitForHit();
}

TEST_F(TestingRoom, OnlyTheLastChosenEnvironmentStaysAndAFailedOneShowsTheBaseRoom) {
  EnterWith(R"({ "Environments": [
    { "MenuName": "Meadow", "AssetName": "Green_Environment_001" },
    { "MenuName": "Wood", "AssetName": "Purple_Environment_001" },
    { "MenuName": "Nowhere", "AssetName": "Missing_Environment" }] })");
  const auto baseRoom = &First<Atmosphere>()->Owner();
  // Both loads begin without a wait between them, so the first must give way whichever of them
  // finishes earlier.
  for (const char* name : {"Meadow", "Wood"}) First<TestRoomEnvironmentSpawner>()->LoadEnvironment(name);
  game->Wait(1);
  EXPECT_THAT(LoadedScenes(), ElementsAre("TestingRoom", "Purple_Environment_001"));
  EXPECT_FALSE(baseRoom->IsActiveSelf());

  game->AllowErrors("Missing_Environment");
  // One name leads to the base room on purpose, the other by failing to load. Meadow goes before
  // each, or the base room would be in view already.
  for (const char* name : {"Test Room", "Nowhere"}) {
    ChooseEnvironment("Meadow").Wait(1);
    EXPECT_FALSE(baseRoom->IsActiveSelf());
    ChooseEnvironment(name).Wait(1);
    EXPECT_THAT(LoadedScenes(), ElementsAre("TestingRoom"));
    EXPECT_TRUE(baseRoom->IsActiveSelf());
  }
}

TEST_F(TestingRoom, EveryEnvironmentLoadsAndLeavingRestoresTheGame) {
  Enter().Tap("Formation");
  EXPECT_TRUE(Approximately(Enemy(3)->Owner().Position(),
                            First<Core::Combats::DungeonSettings>()->EnemySpawnPoints.SpawnPoints.at(0)->Position()));
  const auto data = LoadAsset<TestRoomData>("DevTools/TestingRoom/Data");
  for (const std::string& name : data->GetUIContext().EnvironmentNames) {
    ChooseEnvironment(name).Wait(0.5);
    EXPECT_THAT(LoadedScenes(), ElementsAre("TestingRoom", data->GetEnvironmentAssetNameByMenuName(name)));
  }
  game->Screenshot("devtools/environment");

  game->Drag("Speed/Handle", {-400, 0}).Wait(0.5);
  EXPECT_EQ(game->TextOf("Speed"), "Timescale: 0.1x");
  // The scale glides: half a second after the drag it is still on its way from 1 to 0.1, though
  // the text already names the goal.
  EXPECT_THAT(Time().Scale, testing::AllOf(testing::Gt(0.2f), testing::Lt(1)));
  game->Wait(2.5);
  EXPECT_EQ(Time().Scale, 0.1f);

  // Leaves with auto combat on, an environment just requested and time slowed, so that leaving has
  // all three to undo.
  game->Tap("Auto");
  ChooseEnvironment("Meadow").Tap("Exit");
  game->WaitForScene("Main").Tap("HeroesButton").WaitFor("HeroList");
  EXPECT_THAT(LoadedScenes(), ElementsAre("Main"));
  EXPECT_EQ(Time().Scale, 1);
}

TEST_F(TestingRoom, AutoCombatTakesTurnsSkipsEmptySlotsAndRepeatsNoAbilityEarly) {
  EnterWith(R"({ "StartPlayerCharacters": ["Dorvik", "Nobody", "Quilby"], "StartEnemyCharacters": ["Ogre"] })");
  game->Tap("Auto").WaitUntil([&] { return actions.size() == 2; });
  WaitForHit().Screenshot("devtools/auto");
  EXPECT_EQ(StateOf(Player(0)), "Hurt");

  game->Drag("TimeOffset/Handle", {500, 0});
  EXPECT_EQ(game->TextOf("TimeOffset/Value"), "- 1.50");
  game->WaitUntil([&] { return actions.size() >= 9; });
  // Turns repeat in threes: action 4 is again Enemy(0), since 4 % 3 is 1, and the empty Player(1)
  // gets no turn.
  const std::array order{Player(0), Enemy(0), Player(2)};
  std::set<std::string> played;
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(actions[i].Actor, order[i % 3]);
    EXPECT_NE(actions[i].Target->IsPlayer(), actions[i].Actor->IsPlayer());
    EXPECT_TRUE(actions[i].Target->CharacterView());
    played.insert(actions[i].Ability.Label);
  }
  // A set drops repeats, so nine labels from nine actions mean three different abilities from each
  // of the three characters.
  EXPECT_EQ(played.size(), 9u);

  game->Tap("Team");
  // Removes the Ogre, the one enemy, so that auto combat is left without an opponent and may
  // record nothing.
  Choose("None").Wait(3);
  actions.clear();
  game->Tap("Auto").Wait(3);
  EXPECT_TRUE(game->Find("Auto")->Find("On")->IsActiveSelf()) << "The choice had switched it off";
  EXPECT_TRUE(actions.empty());
}

TEST_F(TestingRoom, AutoCombatKeepsItsPaceWhenSwitchedOffAndOnWithinAPause) {
  // On, off and on again within the first pause: the opening action must not be played anew.
  Enter().Tap("Auto").TapAgain().TapAgain();
  EXPECT_EQ(actions.size(), 1u);
  game->WaitUntil([&] { return actions.size() == 2; }).Wait(1).TapAgain().Wait(5);
  EXPECT_EQ(actions.size(), 2u);

  const auto director = First<TestRoomAutoCombatDirector>();
  const auto on = [](int target, float start) {
    return Action{.Target = Enemy(target), .Ability = {.Data = {.AutoCombatStart = start, .AutoCombatDuration = 2}}};
  };
  // With a start of 0.5 and a duration of 2, the same target gives a pause of 2.5. For another
  // target the next start of 0.25 may overlap, which leaves 2.25. Taking 3 from 2.5 ends at 0, not
  // below.
  EXPECT_EQ(director->PauseBetween(on(0, 0.5f), on(0, 0.25f)), 2.5f);
  EXPECT_EQ(director->PauseBetween(on(0, 0.5f), on(1, 0.25f)), 2.25f);
  director->SetRemoveTime(3);
  EXPECT_EQ(director->PauseBetween(on(0, 0.5f), on(0, 0.25f)), 0);
}

}  // namespace

}  // namespace Zendra::Vantorra::Game::DevTools
