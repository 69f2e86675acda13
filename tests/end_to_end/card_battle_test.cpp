/*
 * Plays card battles through the game's own screens against a test server and network, then
 * compares what the player is shown with what the engine and the server hold. A test usually
 * arranges the account on the server, enters a dungeon, and then alternates between waiting for a
 * move and playing or passing until the battle ends or is left. Some tests reach into the engine's
 * state or publish messages directly, to bring about moments that ordinary play seldom gives. The
 * battle tests share one fixture, and the randomized suite at the end derives its dungeon, team
 * and moves from a seed, so that a failing seed can be played again.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include <set>

#include <numeric>

#include "combat_engine/abilities/effects.h"
#include "combat_engine/ai/ai_strategy.h"
#include "combat_engine/hybrid/card_state.h"
#include "combat_engine/hybrid/combat_action.h"
#include "combat_engine/rating_evaluator.h"
#include "combat_scene/characters/character_view.h"
#include "combat_scene/directors/ability_execution_director.h"
#include "combat_scene/directors/card_sub_director.h"
#include "combat_scene/environment/environment_loader.h"
#include "combat_scene/model/combat_messages.h"
#include "combat_scene/model/combat_service.h"
#include "combat_scene/model/combat_targets.h"
#include "combat_scene/presentation/character_presentation.h"
#include "combat_scene/scenes/combat_scene_base.h"
#include "commons/collections/lists.h"
#include "foundation/messaging/messages.h"
#include "platform/animation/animation_controller.h"
#include "platform/scene/world.h"
#include "services/dungeons/dungeon_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/resources/resource_service.h"
#include "services/state/combat_settings.h"
#include "services/state/global_state_service.h"
#include "tests/support/game/battle_player.h"
#include "tests/support/server/shipped_records.h"

namespace Zendra::Vantorra::Game {
namespace {

using namespace Core::Combats;
using Server::Fault;

// The account has to be arranged through the server before the battle is entered, since that is
// when the game takes it up. Enter fills the battle member, and tests that expect the start to
// fail call EnterBattle directly and leave the member alone.
class CardBattle : public GameTest {
 protected:
  static constexpr const char* FirstDungeon = "greenhollow_01";
  static constexpr const char* ThreeWaves = "greenhollow_10";
  static constexpr const char* Gold = "currency_soft";

  // Read from the shipped records rather than written as a number, so a change of the rewards does
  // not break the tests that compare balances.
  static int FirstDungeonGold() { return Server::Shipped().FirstWinGold(FirstDungeon, Gold); }

  // The new battle is entered before the previous player object is destroyed, because the argument
  // is evaluated before emplace replaces the old value. The reference returned points into the
  // fixture's member, so the next Enter ends the object that it named.
  BattlePlayer& Enter(const std::string& dungeonId) { return battle.emplace(EnterBattle(dungeonId)); }

  void ReachThreeWaves() {
    server.FinishCampaignUpTo("greenhollow_09");
    server.SetTeamLevel(15);
  }

  // The amount held on the client, as opposed to server.Balance, which is what the server has
  // booked. Tests compare the two to see that a reward was not only paid but also reached the
  // player's display.
  static std::int64_t ShownGold() { return Service<IResourceService>().CreateOrGet(Gold)->Amount(); }

  void Continue() { game->Tap("Continue"); }

  /// As if "Yes" had been tapped in this very frame.
  static void Leave() { Service<IMessengerService>().Publish(ButtonEventMessage("GoToLevelSelectScreen")); }

  // Being home means more than the scene's name: after some time for unloading, no scene whose
  // name contains "Environment" may remain, so a leftover "Blue_Environment_001" fails here. The
  // battle's view and a dialog left open fail too.
  void ExpectToBeBackHome() {
    game->WaitForScene("Main").Wait(4);
    EXPECT_THAT(Select(SystemOf<World>().Scenes(), [](const auto& scene) { return scene->Name(); }),
                testing::Not(testing::Contains(testing::HasSubstr("Environment"))));
    EXPECT_FALSE(game->IsOpen(UiId::CombatHybrid));
    EXPECT_FALSE(game->IsOpen(UiId::GenericDialog));
  }

  // Empty until the first Enter, so dereferencing it before then is undefined.
  std::optional<BattlePlayer> battle;
};

TEST_F(CardBattle, ThreeWavesAreWonByTapsAndPaidOnce) {
  ReachThreeWaves();
  const auto goldBefore = server.Balance(Gold);
  Enter(ThreeWaves).AwaitMove();
  game->Wait(1.5)
      .Screenshot("battle/first_turn")
      .Screenshot("battle/first_turn_wide", {1680, 720})
      .Screenshot("battle/first_turn_narrow", {960, 720});
  battle->PlayToTheEnd().WaitFor("VictoryScreen").Wait(6).Screenshot("battle/victory");

  EXPECT_EQ(network.Count("combat/resolve"), 1);
  EXPECT_GT(server.Balance(Gold), goldBefore);
  EXPECT_EQ(ShownGold(), server.Balance(Gold));
  // Evaluated before Continue, because the engine's state is released on the way home and could no
  // longer be rated.
  EXPECT_EQ(server.Rating(ThreeWaves), RatingEvaluator::Evaluate(battle->State()));
  EXPECT_TRUE(Service<DungeonService>().Get(ThreeWaves)->HasBeenPlayed());
  Continue();
  ExpectToBeBackHome();
}

TEST_F(CardBattle, AHeroThatNoLandingBroughtBackArrivesWithTheTurn) {
  Enter(FirstDungeon).AwaitMove();
  CharacterPresentation& hero = PresentationOf(*battle->Heroes().back());
  // Hides the hero behind the engine's back, as if its arrival had never been shown. The engine
  // still counts it as present, so only the start of the next turn can bring it back into view.
  hero.Show(false, false);
  battle->Pass();
  battle->AwaitMove();
  EXPECT_TRUE(hero.IsVisible());
}

TEST_F(CardBattle, TheEndTurnButtonSaysWhatItDoesOnThePlayersTurn) {
  Enter(FirstDungeon).AwaitMove();
  game->Wait(0.6).Screenshot("battle/end_turn").Screenshot("battle/end_turn_4x3", {1440, 1080});
  EXPECT_EQ(game->TextOf("Skip"), "End turn");
  // Looked up once and kept, so that the same icon is measured in both turns. The button is found
  // by its object name, "Skip", while taps go by the caption that the player reads.
  const auto icon = game->Find("Skip/Icon");

  game->Tap("End turn").WaitFor("Enemy turn").Wait(0.6);
  EXPECT_FALSE(game->Sees("End turn"));
  // The absolute value is taken because half a turn may be reported as 180 or as -180.
  EXPECT_NEAR(std::abs(icon->LocalEuler().z), 180, 1)
      << "the icon turns, and the button with its caption stays upright";
  EXPECT_EQ(game->Find("Skip")->LocalRotation(), NoRotation);
  battle->AwaitMove();
  game->Wait(0.6);
  EXPECT_TRUE(game->CanTap("End turn"));
  EXPECT_NEAR(icon->LocalEuler().z, 0, 1);
}

// AwaitMove returns false once the battle has no further move for the player, so passing until
// then lets the enemies win.
TEST_F(CardBattle, ADefeatIsNotSent) {
  Enter(FirstDungeon);
  while (battle->AwaitMove()) battle->Pass();
  game->WaitFor("DefeatScreen").Wait(3).Screenshot("battle/defeat");
  EXPECT_EQ(network.Count("combat/resolve"), 0);
  Continue();
  ExpectToBeBackHome();
}

TEST_F(CardBattle, ATurnStartThatKillsTheLastHeroEndsInOneDefeat) {
  server.SetTeamLevel(5);
  Enter(FirstDungeon).AwaitMove();
  for (CombatantState* hero : battle->Heroes()) {
    auto& poison = hero->GetOrCreateStatusEffects<DamageOverTimeEffect>();
    poison.Initialize("DamageOverTime", hero, battle->Enemies()[0], 3, AbilityBehaviour::Debuff);
    poison.SetAssetsId("Poison");
    poison.Amount = FixedPoint(100'000);
  }
  battle->Pass();
  game->WaitFor("DefeatScreen").Wait(3);
  // The turn still belongs to the players, which shows that the poison killed the heroes as their
  // turn began and not the enemies in theirs.
  EXPECT_TRUE(IsPlayerTurn(battle->State().CurrentTurnOrder()));
  // The views are counted because asking whether the screen is open could not tell one defeat
  // screen from two. The prefix match allows for names that carry a suffix.
  EXPECT_EQ(std::ranges::count_if(Service<IUiService>().Views(),
                                  [](const auto& view) { return view->Owner().Name().starts_with("DefeatScreen"); }),
            1);
}

// Before every move the player checks that the bar offers the moves that the engine has left. A hero killed by an
// effect as a turn starts still brings a move to that turn; one killed during it takes none away until the next.
TEST_F(CardBattle, TheMovesBarCountsTheMovesOfTheHeroesWhoFallAsTheEngineDoes) {
  server.FinishCampaignUpTo("greenhollow_05");
  server.SetTeamLevel(8);
  // A fixed seed makes the battle run the same way each time, which the exact move counts below
  // rely on.
  server.SetNextSeed(1);
  Enter("greenhollow_06").AwaitMove();
  const CombatantList heroes = battle->Heroes();
  const TeamState& team = battle->State().Players();
  ASSERT_EQ(heroes.size(), 4u);
  auto& poison = heroes[3]->GetOrCreateStatusEffects<DamageOverTimeEffect>();
  poison.Initialize("DamageOverTime", heroes[3], battle->Enemies()[0], 3, AbilityBehaviour::Debuff);
  poison.SetAssetsId("Poison");
  poison.Amount = FixedPoint(100'000);
  // Brings a hero down in the middle of a turn. The engine's health and the figure on the stage
  // are set separately, because writing the stat directly goes past the action that would
  // otherwise show the fall.
  const auto fell = [&](CombatantState& combatant) {
    combatant.CurrentStats().SetStat(&poison, Stat::Health, FixedPoint::Zero);
    PresentationOf(combatant).SetHealth(0, true);
    PresentationOf(combatant).PlayDeathAnimation();
  };
  // The first room falls within this turn, so the poison kills as the second room's first turn starts.
  for (CombatantState* enemy : battle->Enemies()) {
    // With one point of health left an enemy falls to whatever damages it, so the first room can
    // be cleared before the poisoned hero's next turn starts.
    enemy->CurrentStats().SetStat(&poison, Stat::Health, FixedPoint::One);
    PresentationOf(*enemy).SetHealth(1, false);
  }
  while (battle->AwaitMove() && battle->State().Dungeon().CurrentWaveIndex() == 0) battle->PlayBestCard();

  ASSERT_TRUE(IsDead(*heroes[3]));
  // Four moves although only three heroes stand: the poisoned one fell as this turn started and
  // still counts for it.
  EXPECT_EQ(Hybrid::GetMoves(team), 4);
  game->Wait(0.6).Screenshot("battle/moves_of_a_hero_poisoned_between_rooms");
  battle->PlayBestCard();
  ASSERT_TRUE(battle->AwaitMove());
  fell(*heroes[2]);
  // The turn began with four moves and one card has been played, so three are left. Felling
  // another hero in between must not change that: the loop sees 3, 2 and 1, and the wait after the
  // last card runs through the enemies' turn into the next one of the player.
  for (int movesLeft = 3; movesLeft > 0; --movesLeft) {
    ASSERT_TRUE(IsPlayerTurn(battle->State().CurrentTurnOrder()));
    EXPECT_EQ(Hybrid::GetMoves(team), movesLeft);
    battle->PlayBestCard();
    ASSERT_TRUE(battle->AwaitMove());
  }

  // The next turn: a grey marker for each of the fallen, and for whoever the enemies felled in theirs.
  ASSERT_TRUE(IsPlayerTurn(battle->State().CurrentTurnOrder()));
  EXPECT_EQ(Hybrid::GetMoves(team), CountAlive(heroes));
  // Two of the four heroes have been felled by the test, so at most two moves remain. It is an
  // upper limit because the enemies may have felled another in their turn.
  EXPECT_LE(Hybrid::GetMoves(team), 2);
  game->Wait(0.6).Screenshot("battle/moves_after_two_fell");
}

// No hit shows what a poison takes of a shield as the turn starts, and the bar's total kept the shield that was.
TEST_F(CardBattle, ABarFollowsAShieldThatAnEffectWearsDown) {
  Enter(FirstDungeon).AwaitMove();
  CombatantState& hero = *battle->Heroes()[0];
  auto& poison = hero.GetOrCreateStatusEffects<DamageOverTimeEffect>();
  poison.Initialize("DamageOverTime", &hero, battle->Enemies()[0], 3, AbilityBehaviour::Debuff);
  poison.SetAssetsId("Poison");
  poison.Amount = FixedPoint(100);
  // The engine and the bar are both given the shield of 300, so they agree before the poison
  // starts to wear it down.
  hero.CurrentStats().SetStat(&poison, Stat::Shield, FixedPoint(300));
  PresentationOf(hero).SetShield(300);
  battle->Pass();
  ASSERT_TRUE(battle->AwaitMove());

  const double shield = hero.CurrentStats().Get(Stat::Shield).ToDouble();
  EXPECT_LT(shield, 300);
  SceneObject& bar = PresentationOf(hero).HealthBar()->Owner();
  // The shield's strip should take the shield's share of health and shield together. With 1000
  // health and 200 shield left that is 200 / 1200, or 0.167. A total that still held the old 300
  // would give 200 / 1300, or 0.154, which is outside the tolerance.
  EXPECT_NEAR(UiRect::Of(*bar.Find("Strips/Current/Shield")).Width() / UiRect::Of(bar).Width(),
              shield / (hero.CurrentStats().InitialStats().Health.ToDouble() + shield), 0.01);
}

// Whichever room a hero fell in, it lies on the victory screen as it fell, and only those who stand cheer.
TEST_F(CardBattle, OnTheVictoryScreenTheFallenLieAndTheLivingCheer) {
  server.FinishCampaignUpTo("greenhollow_05");
  server.SetTeamLevel(14);
  server.SetNextSeed(1);
  Enter("greenhollow_06").AwaitMove();
  const CombatantList heroes = battle->Heroes();
  // The enemies are let be until a hero falls in the first room and another in the last.
  std::set<int> roomsOfFalls;
  // Wraps AwaitMove to note the rooms in which heroes fall. The room is read before the wait,
  // because the wait may lead into the next room, and a fall during it belongs to the room where
  // it began.
  const auto awaitMove = [&] {
    const int fallen = static_cast<int>(heroes.size()) - CountAlive(heroes);
    const int room = battle->State().Dungeon().CurrentWaveIndex();
    const bool goesOn = battle->AwaitMove();
    if (static_cast<int>(heroes.size()) - CountAlive(heroes) > fallen) roomsOfFalls.insert(room);
    return goesOn;
  };
  // The number of living heroes is taken on entry, so each call waits for one further fall. It
  // also stops when the battle ends, as awaitMove then returns false.
  const auto passUntilAFall = [&] {
    const int alive = CountAlive(heroes);
    while (CountAlive(heroes) == alive && awaitMove()) battle->Pass();
  };
  passUntilAFall();
  while (awaitMove() && battle->State().Dungeon().CurrentWaveIndex() == 0) battle->PlayBestCard();
  passUntilAFall();
  while (awaitMove()) battle->PlayBestCard();
  game->WaitFor("VictoryScreen").Wait(3).Screenshot("battle/victory_with_fallen");
  // Guards the setup: if the battle took another course and no hero fell in one of the two rooms,
  // the checks below would prove less than the test's name says. Rooms count from zero.
  ASSERT_EQ(roomsOfFalls, (std::set<int>{0, 1}));
  ASSERT_GT(CountAlive(heroes), 0);

  for (const CombatantState* hero : heroes) {
    SCOPED_TRACE(hero->Character().AssetId);
    const auto view = PresentationOf(*hero).GetAbilityTargetData().As<CharacterView>();
    // A hero who fell in the first room must still be on the stage in the last one, so the figure
    // has to be active before its animation means anything.
    EXPECT_TRUE(view->Owner().IsActiveInHierarchy());
    EXPECT_EQ(view->Animator()->StateName(), IsDead(*hero) ? "Fallen" : "Victory");
  }
}

TEST_F(CardBattle, ACardGoesAtTheTappedEnemyAlsoAfterAutomaticPlay) {
  Start();
  // Set before the battle is entered, so that the battle begins in automatic mode.
  Service<GlobalStateService>().AutoCombatModel = std::make_shared<AutoCombatModel>(PlayerInputMode::Auto);
  Enter(FirstDungeon).AwaitMove();
  // The last recorded action tells whom the card was aimed at: the second of its selected ids is
  // compared with the enemies' ids.
  const auto lastEnemyId = [&] { return Hybrid::GetCombatActions(battle->State()).back().SelectedCombatantIds->at(1); };
  const CombatantList enemies = battle->Enemies();

  // Nothing is selected in this mode, so the first enemy stands in.
  ASSERT_EQ(battle->Scene().Targets()->Npc(), nullptr);
  battle->PlayBestCard();
  battle->AwaitMove();
  EXPECT_EQ(lastEnemyId(), enemies[0]->Combatant().Id);

  battle->Select(*enemies[1]);
  battle->PlayBestCard();
  battle->AwaitMove();
  EXPECT_EQ(lastEnemyId(), enemies[1]->Combatant().Id);
}

TEST_F(CardBattle, HitsShowTheRecordsThatTheirIndexNames) {
  ReachThreeWaves();
  Enter(ThreeWaves).AwaitMove();
  const CombatantList enemies = battle->Enemies();
  const auto manager = Service<ApiGatewayClient>().CombatClient().CreateCombatManager();
  CardSubDirector cards(*manager, Service<CombatService>());
  // Starts a director on a result made by hand, in which each victim loses 300 of 1000 health.
  // Resetting the maximum to 1000 also refills the bars, so a second strike starts afresh. The
  // bars then move only when a hit message arrives, and the caller keeps the director until it
  // cancels it.
  const auto strike = [&](const CombatantList& victims) {
    HybridAbilityExecutionDirectorContext context;
    context.Ability = battle->Heroes()[0]->ActiveAbilities()[0].SharedAbility();
    context.AbilityResult = std::make_shared<HybridAbilityResult>();
    context.AbilityResult->SetCombatants(battle->Heroes()[0], victims[0], enemies);
    for (CombatantState* victim : victims) {
      PresentationOf(*victim).SetMaxHealth(1000, false);
      context.AbilityResult->HealthModifications.push_back(
          std::make_shared<HealthModified>(HealthModified{{FixedPoint(-300), FixedPoint(700), victim, "Damage"}}));
    }
    context.CardSubDirector = &cards;
    context.SignalBus = &Service<SignalBus>();
    const auto director = std::make_shared<HybridAbilityExecutionDirector>(context);
    director->ExecuteAsync();
    return director;
  };
  const auto barsAfter = [&](const IBusMessage& hit) {
    Service<IMessengerService>().Publish(hit);
    return Select(enemies, [](const auto* enemy) { return PresentationOf(*enemy).HealthBar()->CurrentHealth(); });
  };
  using testing::ElementsAre;

  const auto sweep = strike(enemies);
  EXPECT_THAT(barsAfter(TriggerDamageOnTargetMessage(0)), ElementsAre(700, 1000, 1000));
  EXPECT_THAT(barsAfter(TriggerDamageOnTargetMessage(1)), ElementsAre(700, 700, 1000));
  // The result has records 0 to 2 only, so a hit that names record 7 changes no bar, and the
  // director goes on to answer the next message.
  EXPECT_THAT(barsAfter(TriggerDamageOnTargetMessage(7)), ElementsAre(700, 700, 1000));
  EXPECT_THAT(barsAfter(TriggerDamageOnTargetMessage(2)), ElementsAre(700, 700, 700));
  // Cancelled before the next strike, so that one director alone answers the messages that follow.
  sweep->Cancel();

  const auto series = strike({enemies[1]});
  // The index counts the records of the result and not the enemies on the stage: the second enemy
  // is the only victim, so it is record 0. Its bar goes from 1000 to 850, 800 and 700, so the
  // three hits take 150, 50 and 100, together the recorded 300. The neighbours keep the 700 that
  // the sweep left them.
  EXPECT_THAT(barsAfter(TriggerMultipleDamageOnTargetMessage(0, 3, 1)), ElementsAre(700, 850, 700));
  EXPECT_THAT(barsAfter(TriggerMultipleDamageOnTargetMessage(0, 3, 2)), ElementsAre(700, 800, 700));
  EXPECT_THAT(barsAfter(TriggerMultipleDamageOnTargetMessage(0, 3, 3)), ElementsAre(700, 700, 700));
  series->Cancel();
}

// The driver lets workers finish before each frame. Here frames overlap the actions, for the thread sanitizer to watch.
TEST_F(CardBattle, TouchesDuringActionsDisturbNothing) {
  ReachThreeWaves();
  server.SetTeamLevel(20);
  Enter(ThreeWaves).AwaitMove();
  AutoCombatModel& mode = *Service<GlobalStateService>().AutoCombatModel;
  const CombatantList heroes = battle->Heroes();
  CombatantList enemies;
  int framesOfTouches = 0;
  // The frame limit keeps a battle that never ends from hanging the run. The wait for the victory
  // screen after the loop then reports it.
  for (int frame = 0; frame < 100'000 && !game->IsOpen(UiId::VictoryScreen); ++frame) {
    if (Service<CombatService>().CanHaveUserInteraction()) {
      // Read again at each move, since a new room brings other enemies. The list is still empty
      // before the first move, and the counter at zero keeps the remainder by its size below from
      // being a division by zero.
      enemies = battle->Enemies();
      framesOfTouches = 3;
      Service<IMessengerService>().Publish(
          AbilityCardUseMessage(Hybrid::AiInputStrategy().Execute(battle->State()).CardId));
    }
    Engine::Current().Step(Driver::FrameSeconds);
    // The counter starts at 3 in the frame of the card, so that frame and the two after it are
    // touched, with 3, 2 and 1 passing the test. Afterwards it goes on falling below zero, which
    // does no harm until the next move sets it again.
    if (framesOfTouches-- <= 0) continue;
    for (const auto* touched : {heroes[frame % heroes.size()], enemies[frame % enemies.size()]}) {
      PresentationOf(*touched).Selected(PresentationOf(*touched));
    }
    // Flips the mode from one touched frame to the next, so that it changes while an action is
    // running.
    mode.SetInputMode(frame % 2 == 0 ? PlayerInputMode::Auto : PlayerInputMode::Manual);
  }
  game->WaitFor("VictoryScreen");
  EXPECT_TRUE(Service<GlobalStateService>().CurrentDungeonRewards);
}

TEST_F(CardBattle, ReconnectingRetriesTheFailedStepAndPaysOnce) {
  const auto goldBefore = server.Balance(Gold);
  Enter(FirstDungeon).AwaitMove();
  // Here the request gets through and only its answer is lost, so the server has already settled
  // the battle when the client asks again. A second payment would show in the balances below.
  network.DropAnswerOnce("combat/resolve");
  network.Inject("dungeons/finished", Fault::Status(500));
  game->AllowErrors("");

  battle->PlayToTheEnd().WaitFor("Connection to server lost").Screenshot("battle/reconnect");
  EXPECT_EQ(ShownGold(), goldBefore);
  game->Tap("Reconnect").Wait(2).Tap("Reconnect").WaitFor("VictoryScreen");

  // The first Reconnect repeats the resolve request, and the second repeats only the later step
  // that had failed, so two requests are seen and not three.
  EXPECT_EQ(network.Count("combat/resolve"), 2);
  EXPECT_EQ(server.Balance(Gold), goldBefore + FirstDungeonGold());
  EXPECT_EQ(ShownGold(), goldBefore + FirstDungeonGold());
  EXPECT_TRUE(Service<DungeonService>().Get(FirstDungeon)->HasBeenPlayed());
}

TEST_F(CardBattle, AValidationThatIsGivenUpStillEndsInVictory) {
  Enter(FirstDungeon);
  network.Inject("combat/resolve", Fault::DropRequest());
  game->AllowErrors("combat/resolve");
  battle->PlayToTheEnd().WaitFor("Reconnect").Back().WaitFor("VictoryScreen").Wait(5);
  // Without the server's answer there are no rewards to show, yet the player still gets the
  // victory screen and a way home.
  EXPECT_FALSE(Service<GlobalStateService>().CurrentDungeonRewards);
  Continue();
  ExpectToBeBackHome();
}

TEST_F(CardBattle, LeavingDuringTheLastBlowStillPays) {
  const auto goldBefore = server.Balance(Gold);
  Enter(FirstDungeon);
  // The request count is tested first, so once the result is on its way the loop ends without
  // AwaitMove, which would play on past the moment wanted. The few frames after a card give the
  // request time to go out.
  while (network.Count("combat/resolve") == 0 && battle->AwaitMove()) {
    battle->PlayBestCard();
    game->Step(3);
  }
  Leave();
  ExpectToBeBackHome();
  EXPECT_EQ(ShownGold(), goldBefore + FirstDungeonGold());
}

TEST_F(CardBattle, CanBeLeftAtAnyMoment) {
  server.FinishCampaignUpTo("greenhollow_01");
  Start();
  // Enters the battle, runs it to the moment given, leaves at once and checks that the player is
  // home. The trace names the moment, since the same checks fail at the same place for all of
  // them.
  const auto leaveWhen = [&](const std::string& moment, const std::function<void()>& reach) {
    SCOPED_TRACE(moment);
    Enter("greenhollow_02");
    reach();
    Leave();
    ExpectToBeBackHome();
  };
  // Plays until the engine counts the room as completed, then waits for the view, because the
  // engine is ahead of what is shown. A wave index below zero means that no room has begun, so
  // that is not taken for a completed one.
  const auto playUntilOpen = [&](UiId view) {
    while (!IsCurrentWaveCompleted(battle->State()) || battle->State().Dungeon().CurrentWaveIndex() < 0) {
      battle->AwaitMove();
      battle->PlayBestCard();
      game->Step(3);
    }
    game->WaitUntil([&] { return game->IsOpen(view); });
  };
  // Leaves at 0, 2, 4 and 6 frames after the battle's view has opened, to meet loading at
  // different stages.
  for (int frames = 0; frames < 8; frames += 2) {
    leaveWhen(fmt::format("frame {} of loading", frames),
              [&] { game->WaitUntil([&] { return game->IsOpen(UiId::CombatHybrid); }).Step(frames); });
  }
  leaveWhen("the landing", [&] { game->WaitUntil([&] { return game->IsOpen(UiId::LandingSkillOverlay); }); });
  leaveWhen("the player's move", [&] { battle->AwaitMove(); });
  leaveWhen("an action in flight", [&] {
    battle->AwaitMove();
    Service<IMessengerService>().Publish(AbilityCardUseMessage(Guid()));
    game->Step();
  });
  leaveWhen("the enemies' turn", [&] {
    battle->AwaitMove();
    battle->Pass();
    game->Wait(0.6);
  });
  leaveWhen("the change of room", [&] {
    battle->AwaitMove();
    playUntilOpen(UiId::WaveTransitionOverlay);
  });
  // None of the battles above was won, so leaving must not have sent a result.
  EXPECT_EQ(network.Count("combat/resolve"), 0);

  // The back key still works after all that, and a dialog opened while loading leaves no overlay behind.
  Enter("greenhollow_02");
  game->WaitUntil([&] { return game->IsOpen(UiId::CombatHybrid); }).Back().Wait(1).Screenshot("battle/exit").Tap("No");
  game->WaitUntilGone("GenericDialog");
  EXPECT_TRUE(battle->AwaitMove());
  game->Tap("Back").Tap("Yes");
  ExpectToBeBackHome();
}

TEST_F(CardBattle, AFailedStartLeadsBackHome) {
  Start().AllowErrors("");
  // The battle needs both requests to start, so each is made to fail in turn. The star stands for
  // the team's id.
  for (const char* request : {"combat/start", "player/teams/*/combatants"}) {
    SCOPED_TRACE(request);
    network.Inject(request, Fault::Status(500));
    EnterBattle(FirstDungeon).WaitFor("The battle could not be started*").Tap("Leave");
    ExpectToBeBackHome();
  }
}

TEST_F(CardBattle, AMissingEnvironmentOrTooSmallAStageLeadsBackHome) {
  server.FinishCampaignUpTo("greenhollow_20");
  server.SetPlayerLevel(30);
  for (const char* hero : {"Dorvik", "Quilby", "Morvash", "Pellarin"}) server.GrantHero(hero, 30, 5);
  network.Inject("assets/yellow_environment_001", Fault::Status(500));
  Launch().AllowErrors("");
  game->WaitForScene("Main");
  EnterBattle("sunscar_01").WaitFor("The battle could not be started*").Tap("Leave");
  ExpectToBeBackHome();

  // The spawn points can be cut only after the stage exists and before the enemies are placed on
  // it, so the test waits for the first frame in which the stage can be found.
  EnterBattle(FirstDungeon).WaitUntil([] { return static_cast<bool>(SystemOf<World>().FindFirst<DungeonSettings>()); });
  SystemOf<World>().FindFirst<DungeonSettings>()->EnemySpawnPoints.SpawnPoints.resize(1);
  game->WaitFor("Something went wrong*").Tap("Leave");
  ExpectToBeBackHome();
}

TEST_F(CardBattle, ABurstOfTextsOnOneFigureRisesOneAfterAnother) {
  Enter(FirstDungeon).AwaitMove();
  for (const char* text : {"First", "Second"}) PresentationOf(*battle->Heroes()[0]).ShowAbilityText(text);
  // The second text must not show 0.15 after the burst but must show 0.35 after it, which leaves
  // room to tune the gap between the two.
  game->Wait(0.15);
  EXPECT_TRUE(game->Sees("First"));
  EXPECT_FALSE(game->Sees("Second"));
  game->Wait(0.2);
  EXPECT_TRUE(game->Sees("Second"));
}

TEST_F(CardBattle, AnErrorInTheEngineIsToldAndNothingIsSent) {
  Enter(FirstDungeon).AwaitMove();
  game->AllowErrors("");
  // An id that belongs to no card makes the engine fail while it carries out the action, after the
  // battle has started normally.
  Service<IMessengerService>().Publish(AbilityCardUseMessage(AsGuid("no such card")));
  game->WaitFor("Something went wrong*").Tap("Leave");
  ExpectToBeBackHome();
  EXPECT_EQ(network.Count("combat/resolve"), 0);
}

TEST_F(CardBattle, TheStageMovesBetweenEnvironments) {
  Start();
  const auto stage = Instantiate(LoadTemplate<DungeonSettings>("Combat/Stage"));
  EnvironmentPresentation environment;
  environment.Initialize(stage);
  const Task<> loading = environment.LoadAsync({"Blue_Environment_001", "Purple_Environment_001"});
  // Loading goes on only as frames run, so the test steps the game until the task is done.
  game->WaitUntil([&] { return loading.IsCompleted(); });
  EXPECT_EQ(stage->Owner().OwningScene()->Name(), "Blue_Environment_001");

  environment.SetRoom("Purple_Environment_001");
  EXPECT_TRUE(stage->IsLive());
  // Compares scenes rather than names: the stage has to stand in whichever environment is active
  // after the change of room.
  EXPECT_EQ(FindActiveEnvironment()->Owner().OwningScene(), stage->Owner().OwningScene());
  environment.Hide();
  EXPECT_FALSE(stage->IsLive());
  environment.Terminate();
}

TEST_F(CardBattle, TwentyBattlesLeaveNoMoreThanTwo) {
  struct Footprint {
    std::size_t Objects;
    std::size_t Bytes;
  };
  // Measures what remains after a number of battles. The first two fill caches and pools that stay
  // for good, so the eighteen after them should add next to nothing.
  const auto fight = [&](int battles) {
    for (int i = 0; i < battles; ++i) {
      // The same battle each time, so that the pools need not grow.
      server.SetNextSeed(1);
      Enter(FirstDungeon).AwaitMove();
      // A weak pointer, so that the test does not itself keep the state alive. Once the player is
      // home it must have expired, or something still holds the finished battle.
      const std::weak_ptr state = battle->Scene().State();
      battle->PlayToTheEnd();
      Continue();
      ExpectToBeBackHome();
      // A win can raise the player's level, and the window for that would stand in the way of the
      // next battle.
      if (game->IsOpen(UiId::PlayerLevelUp)) game->Back().Wait(1);
      EXPECT_TRUE(state.expired());
    }
    // The server shares this process, and its store caches what it writes.
    server.Restart();
    return Footprint{SystemOf<World>().ObjectCount(), mallinfo2().uordblks};
  };
  server.SetPlayerLevel(20);
  server.SetTeamLevel(20);
  // Twenty wins take more than a full bar.
  server.SetBalance("energy_campaign", 20 * 6);
  const Footprint afterTwo = fight(2);
  const Footprint afterTwenty = fight(18);

  EXPECT_LE(afterTwenty.Objects, afterTwo.Objects);
  // The test's network keeps the requests that it has seen.
  EXPECT_LT(afterTwenty.Bytes, afterTwo.Bytes + 600'000);
  const CombatModel& model = Service<CombatService>().CombatModel();
  // These models outlive a battle, so a handler left on one of them would belong to a battle that
  // is gone and would run again in the next.
  EXPECT_FALSE(model.OnCardAdd.HasHandlers() || model.OnTurnStarted.HasHandlers() ||
               model.OnMaxMovesChanged.HasHandlers());
  EXPECT_FALSE(Service<GlobalStateService>().AutoCombatModel->InputModeChanged.HasHandlers());
  EXPECT_FALSE(Service<GlobalStateService>().CombatSpeedModel->CombatSpeedChanged.HasHandlers());
}

/// VANTORRA_RANDOM_BATTLES=300 plays that many instead of a handful.
class RandomBattle : public CardBattle, public testing::WithParamInterface<int> {
 protected:
  /// Seeds in a row field the heroes in turn, and as many seeds as there are dungeons visit every one of them, which
  /// the records tell. Returns the dungeon.
  std::string Arrange(int seed) {
    const Server::ShippedRecords& records = Server::Shipped();
    // Lists each dungeon as its island and its place there, because the place also tells which
    // dungeons have to be finished before it.
    std::vector<std::pair<const Island*, int>> places;
    for (const Island* island : records.PlayedIslands()) {
      for (int index = 0; index < std::ssize(island->MapNodeIds); ++index) places.emplace_back(island, index);
    }
    // A step that shares no factor with the number of places reaches each place once before any
    // repeats. With 10 places, seeds 0, 1 and 2 give places 0, 7 and 4. With 34 places 17 and 18
    // share a factor, so the step becomes 19.
    int step = 17;
    while (std::gcd(step, static_cast<int>(places.size())) != 1) ++step;
    const auto [island, index] = places.at(seed * step % places.size());
    const Dungeon& dungeon = records.DungeonOf(island->MapNodeIds.at(index));
    const EntryRequirements* asked = records.RequirementsOf(dungeon);

    // An event names its heroes by their tags, and a dungeon may want one race.
    const auto admits = [&](const Character* hero) {
      // A dungeon without requirements has a null record and admits all heroes. Otherwise a hero
      // needs all of the required tags, and one of the races if any are listed.
      return !asked || (std::ranges::all_of(asked->AllRequiredTagsForAllHeroes,
                                            [&](const auto& tag) { return Contains(hero->Tags, tag); }) &&
                        (asked->HeroRaces.empty() || Contains(asked->HeroRaces, hero->Race)));
    };
    std::vector<std::string> heroes;
    for (const Character* hero : records.Heroes()) {
      if (admits(hero)) heroes.push_back(hero->AssetId);
    }
    const bool isNamed = asked && !asked->AllRequiredTagsForAllHeroes.empty();
    // Where tags name the heroes, all who carry them form the team from the start, and the loop
    // below finds none to add.
    std::vector<std::string> team = isNamed ? heroes : std::vector<std::string>();
    // A stride prime to their number takes each of the heroes once.
    std::size_t stride = seed / 3 % 2 == 0 ? 1 : 5;
    while (std::gcd(stride, heroes.size()) != 1) ++stride;
    // The seed sets both the first hero and the stride. With 10 heroes and seed 3 the stride goes
    // from 5 to 7 and the start is 13 % 10, so heroes 3, 0, 7 and 4 come first. The limit on i
    // ends the search when fewer heroes are admitted than a team can hold.
    for (std::size_t i = 0; team.size() < PlayerTeam::MaxSize && i < heroes.size(); ++i) {
      const std::string& hero = heroes.at((seed * 4 + seed / 3 + i * stride) % heroes.size());
      if (!Contains(team, hero)) team.push_back(hero);
    }

    int level = 0;
    for (const Wave& wave : *dungeon.Waves) {
      for (const Enemy& enemy : wave.Enemies) level = std::max(level, enemy.NpcLevel + 3);
    }
    level = std::max(level, asked ? asked->MinimumHeroLevel : 0);
    // Stars grow with the level, so level 23 gives 2 + 2 = 4, and a requirement of 5 would raise
    // that to 5. Named teams start from 6.
    const int stars = std::max(isNamed ? 6 : 2 + level / 10, asked ? asked->MinimumHeroStars : 0);
    for (const auto& hero : team) server.GrantHero(hero, level, stars);
    server.SetTeam(team);
    server.SetPlayerLevel(30);
    // Keeps the last regular island in the records' order. The whole campaign is finished up to
    // its end, so an event's dungeon is not held back by campaign progress.
    const Island* lastOfCampaign = nullptr;
    for (const Island* played : records.PlayedIslands()) {
      if (played->Type == IslandType::Regular) lastOfCampaign = played;
    }
    server.FinishCampaignUpTo(lastOfCampaign->MapNodeIds.back(), 1);
    // Finishes the dungeons that come before the chosen one on its island, and none if it is the
    // first.
    for (int before = 0; before < index; ++before) server.FinishDungeon(island->MapNodeIds.at(before), 1);
    return dungeon.Id;
  }
};

TEST_P(RandomBattle, ReachesAnEndAndAWinIsAccepted) {
  const int seed = GetParam();
  // One number seeds both the player's choices here and the server's battle below, so the
  // parameter of a failed test is enough to repeat it.
  std::mt19937 random(seed);
  const std::string dungeon = Arrange(seed);
  server.SetNextSeed(seed);
  SCOPED_TRACE(dungeon);

  Enter(dungeon);
  while (!HasFailure() && battle->AwaitMove()) battle->ActAtRandom(random);

  const bool isWon = GetOutcome(battle->State()) == BattleOutcome::Won;
  RecordProperty("won", isWon);
  ASSERT_TRUE(game->IsOpen(isWon ? UiId::VictoryScreen : UiId::DefeatScreen)) << game->Describe();
  EXPECT_EQ(Service<GlobalStateService>().CurrentDungeonRewards.has_value(), isWon);
  Continue();
  ExpectToBeBackHome();
}

// Without the variable four battles are played. A value that is not a number makes std::stoi
// throw.
int RandomBattleCount() {
  const char* count = std::getenv("VANTORRA_RANDOM_BATTLES");
  return count ? std::stoi(count) : 4;
}

// The end of the range is exclusive, so 300 battles use the seeds 0 to 299. The count is read when
// the tests are registered, so the variable has to be set before the program starts.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomBattle, testing::Range(0, RandomBattleCount()));

}  // namespace
}  // namespace Zendra::Vantorra::Game
