/*
 * Plays whole card battles through the combat manager and checks turns, waves, the hand, merging,
 * charge and refused actions. The fixture sets up two heroes and two single-enemy waves; a test
 * may change Records first, then calls Start and drives the battle with Deal, Play and NextTurn.
 * Changes to Records must come before Start. Heard empties the log as it reads, so a call to it
 * also marks where the next check begins.
 */
#include <set>

#include "commons/system/tasks.h"
#include "tests/combat_engine/battle_test.h"

namespace Zendra::Vantorra::Combat::Testing {
namespace {

using Hybrid::CombatAction;

class CardBattleTest : public testing::Test, public CardBattle {
 protected:
  CardBattleTest() {
    Ability slow = Idle("Slow");
    slow.Cooldown = 2;
    // This ability runs by itself when the battle starts and takes 1 health from Rat, before the
    // first "TurnStarted". Later figures build on that: Slay removes 99.
    Ability landing = MakeAbility("Land", {Damage("AllEnemies", "1")}, AbilityType::Landing);
    landing.Cooldown = 2;
    Records.AddHero({"Ann",
                     {Idle("A"), slow, MakeAbility("Slay", {Damage("AllEnemies", "500")}),
                      MakeAbility("Ruin", {Damage("All", "500")}),
                      MakeAbility("Plague", {Op("DamageOverTime", {"All", "50", "None", "0", "1", "Poison"})})}});
    Records.AddHero({"Bob", {Idle("A"), Idle("B"), Idle("Ultimate", AbilityType::Special), landing}});
    Records.AddWave({{"Rat", {Idle()}}});
    Records.AddWave({{"Ogre", {Idle()}}});
  }

  void StartQuietly() {
    Start();
    Heard();
  }
  int Moves() const { return Hybrid::GetMoves(*State->CurrentTurnOrder().CurrentTeam()); }
  bool IsHeroesTurn() const { return State->CurrentTurnOrder().CurrentTeam() == &State->Players(); }
};

// Killing Rat clears the wave but leaves the turn open, so StartTurn is refused and the wave index
// stays 0. The next wave then opens with another heroes' turn.
TEST_F(CardBattleTest, RaisesItsEventsInOrderFromStartToVictory) {
  Start();
  EXPECT_THAT(Heard(),
              ElementsAre("StateInitialized", "WaveStarted", "Executing", "Rat Health -1", "Executed", "TurnStarted"));

  Play("Ann", "Slay");
  EXPECT_THAT(Heard(),
              ElementsAre("Played Slay1", "Charge 1", "Executing", "Rat Health -99", "Executed", "WaveCompleted"));

  EXPECT_THAT([&] { Manager->StartTurn(); },
              ThrowsMessage<InvalidOperationException>(StrEq("Turn is already in process.")));
  EXPECT_EQ(State->Dungeon().CurrentWaveIndex(), 0);

  // The leader's landing ability is still cooling down.
  NextTurn();
  EXPECT_THAT(Heard(), ElementsAre("WaveCompleted", "WaveStarted", "TurnStarted"));
  EXPECT_TRUE(IsHeroesTurn());

  // The count is taken inside the handler, so it shows what the log holds at the moment the event
  // is raised.
  std::size_t logged = 0;
  const auto listening =
      Manager->CombatCompleted.Subscribe([&](auto& args) { logged = Hybrid::GetCombatActions(*args.Combat).size(); });
  Play("Ann", "Slay");
  EXPECT_EQ(logged, 3u);
  EXPECT_THAT([&] { Manager->Execute({}); },
              ThrowsMessage<InvalidOperationException>(StrEq("Cannot execute action: Dungeon is already completed.")));
}

// With one wave left, Ruin fells Ann, Bob and Rat together. The loss takes precedence and
// "CombatCompleted" is not raised.
TEST_F(CardBattleTest, IsLostWhenBothSidesFall) {
  Records.Dungeon.Waves->pop_back();
  StartQuietly();
  Play("Ann", "Ruin");
  EXPECT_THAT(Heard(),
              testing::AllOf(testing::Contains("PlayerTeamDead"), testing::Not(testing::Contains("CombatCompleted"))));
  EXPECT_THAT([&] { Manager->Execute({}); },
              ThrowsMessage<InvalidOperationException>(StrEq("Cannot execute action: All players are dead.")));
}

// Rat has 99 health and survives its tick of 50, so the battle reaches the heroes' turn. Their own
// ticks then kill both before the turn starts.
TEST_F(CardBattleTest, IsLostWhenATickKillsTheLastHero) {
  Start();
  Set("Ann", Stat::Health, 50);
  Set("Bob", Stat::Health, 50);
  Play("Ann", "Plague");
  NextTurn();
  NextTurn();
  EXPECT_EQ(Heard().back(), "PlayerTeamDead");
  EXPECT_FALSE(Manager->TurnInProcess());
  EXPECT_THROW(Manager->StartTurn(), InvalidOperationException);
  EXPECT_THAT(Heard(), IsEmpty());
}

// Two cards use up the heroes' two moves. Slay then has to wait while the enemies' tick kills Rat
// and the second wave opens, where it kills Ogre and wins.
TEST_F(CardBattleTest, AnActionWaitsForTheNextWaveWhenATickClearsThisOne) {
  Start();
  Set("Rat", Stat::Health, 50);
  Play("Ann", "Plague");
  Play("Ann", "A");
  Play("Ann", "Slay");
  EXPECT_EQ(GetOutcome(*State), BattleOutcome::Won);
}

// The empty action passes the turn. Winning takes one more turn start, whose tick kills Rat,
// although no recorded action is left to ask for it.
TEST_F(CardBattleTest, AReplayGoesOnStartingTurnsAfterItsLastAction) {
  Records.Dungeon.Waves->pop_back();
  Start();
  Set("Rat", Stat::Health, 50);
  const Guid plague = Deal("Ann", "Plague").Id;
  EXPECT_EQ(Replay(*Manager, {CombatAction{.CardId = plague}, CombatAction()}), BattleOutcome::Won);
}

TEST_F(CardBattleTest, ATeamHasAMoveForEachMemberAliveBeforeTheTicks) {
  Start();
  Set("Bob", Stat::Health, 50);
  Deal("Bob", "B");
  Play("Ann", "Plague");
  // Moving a card costs a move just as playing one does, so this second action completes the turn.
  Manager->Execute({.CardId = Deal("Ann", "A").Id, .Position = 0});
  EXPECT_EQ(Heard().back(), "TurnCompleted");
  EXPECT_EQ(Hand(), "A1 B1");

  NextTurn();
  EXPECT_FALSE(IsHeroesTurn());
  NextTurn();
  EXPECT_THAT(Heard(), testing::Contains("Dropped B1"));
  // Bob has already died from his tick and lost his card, but the moves were counted while he
  // lived. The drop to 1 shows a round later.
  EXPECT_EQ(Moves(), 2);
  NextTurn();
  NextTurn();
  EXPECT_EQ(Moves(), 1);
}

// Removing B brings two level-one cards together; they become A2, which merges with the A2 beside
// it into A3. Level-three cards stay apart, as do cards of different owners and ultimates. The
// merges happen before the played ability executes.
TEST_F(CardBattleTest, EqualNeighboursMergeUpToLevelThree) {
  Start();
  Deal("Ann", "A", 3);
  Deal("Ann", "A", 2);
  Deal("Ann", "A");
  const Guid between = Deal("Bob", "B").Id;
  Deal("Ann", "A");
  Deal("Bob", "A", 3);
  Deal("Bob", "Ultimate");
  Deal("Bob", "Ultimate");
  Heard();

  Manager->Execute({.CardId = between});

  EXPECT_THAT(Heard(), ElementsAre("Played B1", "Merged A2", "Merged A3", "Charge 1", "Executing", "Executed"));
  EXPECT_EQ(Hand(), "A3 A3 A3 Ultimate1 Ultimate1");
  // Eight cards were dealt and each merge makes a card with a new id, so A2 takes 9 and A3 takes
  // 10.
  EXPECT_EQ(Hybrid::GetHand(State->Players())[1].Id, AsGuid(10));
}

TEST_F(CardBattleTest, MovingACardMergesOnlyThoseOfOneOwner) {
  Start();
  Deal("Ann", "A");
  Deal("Bob", "A");
  // Ann's second card lands between her first and Bob's. Her two merge, while Bob's equal card
  // keeps its level.
  Manager->Execute({.CardId = Deal("Ann", "A").Id, .Position = 1});
  EXPECT_EQ(Hand(), "A2 A1");
}

TEST_F(CardBattleTest, AFullMeterDealsTheUltimateAndEmpties) {
  Records.Config.CardDrawSettings = {.BaseHandSize = 1};
  Start();
  // Clearing the dealt card leaves the hand empty, so the deal two turns later depends on the
  // meter alone.
  Hybrid::GetCards(State->Players()).clear();
  // Ann's meter is filled too, but she has no special ability, so no ultimate is dealt for her.
  Hybrid::IncreaseUltimateCharge(Who("Ann"), 5);
  Play("Bob", "B", {}, 3);
  Play("Bob", "B", {}, 3);
  EXPECT_EQ(Hybrid::GetUltimateCharge(Who("Bob")), 5);
  NextTurn();
  Heard();
  NextTurn();
  // The ultimate fills the hand size of 1, so no ordinary card follows. Playing it later adds no
  // charge.
  EXPECT_THAT(Heard(), ElementsAre("TurnCompleted", "Charge 0", "Gained Ultimate1", "TurnStarted"));

  Manager->Execute({.CardId = Hybrid::GetHand(State->Players())[0].Id});
  EXPECT_EQ(Hybrid::GetUltimateCharge(Who("Bob")), 0);
}

// Refusals cover an unknown card, an exhausted owner, an ability on cooldown and positions outside
// 0 to 2 in a hand of three. They leave state and log untouched, and unlike a fault during
// execution they do not end the battle.
TEST_F(CardBattleTest, ARefusedActionChangesNothing) {
  Start();
  Play("Ann", "Slow");
  const Guid slow = Deal("Ann", "Slow").Id;
  const Guid stunned = Deal("Bob", "B").Id;
  Deal("Ann", "Slow");
  Set("Bob", Stat::Exhaustion, 2);
  const Snapshot before = TakeSnapshot(*State);
  Heard();

  const std::vector<std::pair<CombatAction, std::string>> cases{
      {{AsGuid(99)}, "Can not find card with id 00000063-0000-0000-0000-000000000000 the current hand."},
      {{stunned}, "Cannot execute card for dead or exhausted combatant"},
      {{slow}, "Ability with id " + AsGuid("Slow").ToString() + " is not ready to use."},
      {{AsGuid(99), 0}, "Sequence contains no matching element"},
      {{stunned, 3}, "The position lies outside the hand."},
      {{stunned, -1}, "The position lies outside the hand."}};
  for (const auto& [action, message] : cases) {
    EXPECT_THAT([&] { Manager->Execute(action); }, ThrowsMessage<Exception>(StrEq(message)));
  }

  EXPECT_EQ(TakeSnapshot(*State), before);
  EXPECT_THAT(Heard(), IsEmpty());
  // A stunned hero's card can still be moved. Moving it to the end brings the two Slow cards
  // together, and they merge although their ability is cooling down.
  Manager->Execute({stunned, 2});
  EXPECT_EQ(Hand(), "Slow2 B1");
  EXPECT_EQ(Hybrid::GetCombatActions(*State).size(), 2u);
}

TEST_F(CardBattleTest, RefusesToRunWithoutItsSettingsOrTwice) {
  Records.Config.CardDrawSettings.reset();
  const auto manager = Records.CreateHybrid();
  EXPECT_THAT([&] { manager->Initialize(Records.Context()); },
              ThrowsMessage<InvalidOperationException>(HasSubstr("HybridCombatConfig")));
  EXPECT_THAT([&] { manager->Execute({}); },
              ThrowsMessage<InvalidOperationException>(StrEq("Can not execute actions before combat is initialized.")));

  // The failed attempt above did not count as an initialisation, so the same manager can be used
  // once the settings exist.
  Records.Config.CardDrawSettings.emplace();
  manager->Initialize(Records.Context());
  EXPECT_THAT([&] { manager->Initialize(Records.Context()); },
              ThrowsMessage<InvalidOperationException>(StrEq("Combat can only be initialized once.")));
}

TEST_F(CardBattleTest, CanBeInitialisedLaterOnTheCallersContext) {
  struct Queue : SynchronizationContext {
    Queue() { SetCurrent(this); }
    // Resetting the current context keeps later tests from reaching a queue that no longer exists.
    ~Queue() override { SetCurrent(nullptr); }
    // The work is stored instead of run, which lets the test look at the manager before
    // initialisation has happened.
    void Post(std::function<void()> work) override { Work = std::move(work); }
    std::function<void()> Work;
  } queue;
  const auto manager = Records.CreateHybrid();

  auto state = manager->InitializeAsync(Records.Context());
  EXPECT_THROW(manager->State(), InvalidOperationException);
  queue.Work();
  const CombatState& initialised = manager->State();
  // The result is fetched after Work has run, since nothing else here would carry out the posted
  // task.
  EXPECT_EQ(state.get().get(), &initialised);
}

TEST(Dealing, DrawsEachCardFromTheLivingHeroesAbilitiesAndRefillsWhatMerges) {
  CardBattle battle;
  battle.Records.Config.CardDrawSettings = {.BaseHandSize = 2, .ExtraCardsPerHero = 1};
  battle.Records.AddHero({"Ann", {Idle("A"), Idle("Ultimate", AbilityType::Special)}});
  battle.Records.AddHero({"Bob", {Idle("B")}});
  battle.Records.AddWave({{"Rat"}});
  battle.Start();
  // The seed's draws fall at 88, 35, 12, 40 and 93 percent.
  EXPECT_EQ(battle.Hand(), "B1 A2 A1 B1");

  battle.Set("Bob", Stat::Health, 0);
  battle.NextTurn();
  battle.Heard();
  battle.NextTurn();
  EXPECT_THAT(battle.Heard(),
              ElementsAre("TurnCompleted", "Dropped B1", "Dropped B1", "Gained A1", "Merged A2", "Merged A3",
                          "Gained A1", "Gained A1", "Merged A2", "Gained A1", "TurnStarted"));
  // Five draws made the first hand. With Bob dead the size is 2 + 1 = 3, and reaching it takes
  // four more because two of the new cards merge away.
  EXPECT_EQ(battle.Draws(), 9);
}

TEST(Dealing, AFirstHandHoldsACardOfEveryHero) {
  BattleSetup setup;
  setup.Config.CardDrawSettings = {.BaseHandSize = 5};
  for (const char* name : {"Ann", "Bob", "Cy", "Di"}) setup.AddHero({name, {Idle("A"), Idle("B")}});
  setup.AddWave({{"Rat"}});
  // A single seed could cover the four heroes by luck, so many are tried. A manager can be
  // initialised once, hence a new one for each seed.
  for (int seed = 0; seed < 50; ++seed) {
    const auto manager = setup.CreateHybrid();
    const auto state = manager->Initialize(setup.Context(seed));
    manager->StartTurn();
    std::set<const CombatantState*> owners;
    for (const auto& card : Hybrid::GetHand(state->Players())) owners.insert(&GetCombatant(state->Players(), card));
    EXPECT_EQ(owners.size(), 4u) << "seed " << seed;
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Combat::Testing
