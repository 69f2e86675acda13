/*
 * Tests the parts between the combat engine and the battle scene: the queue of directors, the gate
 * around running actions, the choice of targets, ability results, card events and locks, and the
 * battle clock. BattleParts sets up one small card battle and leaves its turn unstarted; the tests
 * attach a part to the manager, the state or the gate and then act on the engine. Where a part
 * works over time, the driver is told to step or wait before the result is looked at.
 */
#include <gmock/gmock.h>

#include <semaphore>

#include "combat_engine/hybrid/card_state.h"
#include "combat_scene/clock/combat_task_delayer.h"
#include "combat_scene/directors/ability_result_factory.h"
#include "combat_scene/directors/card_sub_director.h"
#include "combat_scene/directors/combat_director.h"
#include "combat_scene/model/action_gate.h"
#include "combat_scene/model/combat_service.h"
#include "combat_scene/model/combat_targets.h"
#include "commons/collections/lists.h"
#include "platform/container/container.h"
#include "tests/support/battles/ability_builder.h"
#include "tests/support/battles/battle_setup.h"
#include "tests/support/driver/driver.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Game::Core::Combats {
namespace {

using namespace Combat::Testing;
using testing::ElementsAre;

class BattleParts : public EngineTest {
 protected:
  /// Two heroes against three enemies; it is the heroes' turn after `StartTurn`.
  BattleParts() {
    setup.AddHero({.Name = "Knight", .Abilities = {MakeAbility("Quake", {Damage("AllEnemies", "10")})}});
    setup.AddHero({.Name = "Mage", .Abilities = {MakeAbility("Storm", {Damage("AllEnemies", "10")})}});
    const Ability bite = MakeAbility("Bite", {Damage("SelectedEnemy", "1")});
    setup.AddWave({{"Rat", {bite}}, {"Bat", {bite}}, {"Cat", {bite}}});
    manager = setup.CreateHybrid();
    // No turn is started here, so that a test can attach its part first and have it hear the
    // turn's events.
    state = manager->Initialize(BattleSetup::Context());
  }

  CombatantState* Hero(int index) const { return state->Players().Combatants().at(index); }
  CombatantState* Enemy(int index) const { return state->Dungeon().CurrentWave()->Npcs().Combatants().at(index); }
  // Needs a started turn and a card in the heroes' hand. Without an argument the selection is an
  // empty list.
  void PlayFirstCard(std::vector<Guid> selection = {}) const {
    manager->Execute({.CardId = Hybrid::GetHand(state->Players())[0].Id, .SelectedCombatantIds = selection});
  }

  // Members are destroyed in reverse order, so the driver outlasts the battle and the gate.
  Driver game;
  BattleSetup setup;
  std::unique_ptr<Hybrid::CombatManager> manager;
  std::shared_ptr<CombatState> state;
  ActionGate gate;
};

class NotingDirector final : public CombatDirectorBase {
 public:
  NotingDirector(std::string name, std::vector<std::string>& notes) : _name(std::move(name)), _notes(notes) {}

  Task<> ExecuteAsync() override {
    // Keeps the director running for a while, so that a test can queue more or terminate in the
    // middle. The broken one fails after it and therefore notes no play.
    co_await Delay(1);
    if (_name == "broken") throw InvalidOperationException("Broken.");
    _notes.push_back("played " + _name);
  }
  void Terminate() override { _notes.push_back("ended " + _name); }

 private:
  std::string _name;
  std::vector<std::string>& _notes;
};

TEST_F(BattleParts, DirectorsPlayInOrderUntilOneFailsOrTheBattleIsLeft) {
  std::vector<std::string> notes;
  const auto controller = std::make_shared<CombatDirectorController>();
  const auto queue = [&](const char* name) {
    controller->QueueDirector(std::make_shared<NotingDirector>(name, notes));
  };
  EXPECT_TRUE(controller->ExecuteAsync().IsCompleted());

  queue("first");
  const Task<> pass = controller->ExecuteAsync();
  // Queued while the first director is still playing, these are taken up by the same pass.
  for (const char* name : {"broken", "cut short", "unplayed"}) queue(name);
  // A call during a pass starts no second one; its task fails along with the pass.
  const Task<> joined = controller->ExecuteAsync();
  game.Wait(5);
  EXPECT_THROW(pass.Result(), InvalidOperationException);
  EXPECT_TRUE(joined.IsFaulted());
  // The failing director is still ended, and the two behind it stay in the queue for the next
  // pass.
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("played first", "ended first", "ended broken"));

  const Task<> next = controller->ExecuteAsync();
  controller->Terminate();
  game.Wait(5);
  EXPECT_TRUE(next.IsCanceled());
  // The director still waiting is ended before the one that was playing, and five more seconds
  // bring no play from either.
  EXPECT_THAT(notes, ElementsAre("ended unplayed", "ended cut short"));
}

TEST_F(BattleParts, TheGateHoldsBackTheMainThreadWhileAnActionRuns) {
  std::vector<std::string> notes;
  // Holds the worker until the main thread has queued its tap. That fixes the order of the two
  // callbacks and must be released before the wait below, which would otherwise never end.
  std::binary_semaphore mayFinish(0);
  const Task<> action = gate.RunAsync([&] {
    mayFinish.acquire();
    // Asked for on a worker, yet the callback has to run on the main thread, which the two texts
    // tell apart.
    gate.WhenIdle([&] { notes.emplace_back(Engine::IsMainThread() ? "signal" : "signal on a worker"); });
  });
  gate.WhenIdle([&] { notes.emplace_back("tap"); });
  EXPECT_TRUE(notes.empty());
  mayFinish.release();
  game.WaitUntil([&] { return action.IsCompleted(); });
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("tap", "signal"));

  const Task<> abandoned = gate.RunAsync([] {});
  gate.WhenIdle([&] { notes.emplace_back("late tap"); });
  gate.Abandon();
  // Gives a dropped callback the chance to show up if it were still queued.
  game.Step(3);
  EXPECT_TRUE(abandoned.IsCanceled());
  EXPECT_TRUE(notes.empty());
}

TEST_F(BattleParts, TargetsFollowTheInputModeAndTaunts) {
  manager->StartTurn();
  AutoCombatModel mode;
  CombatTargets targets(mode, gate);
  targets.Initialize(state);
  targets.Validate();
  EXPECT_EQ(targets.Player(), Hero(0));
  targets.TrySet(*Enemy(1));
  // Choosing the same enemy again must not undo the choice.
  targets.TrySet(*Enemy(1));
  EXPECT_EQ(targets.Npc(), Enemy(1));

  Enemy(2)->CurrentStats().SetStat(nullptr, Stat::TargetConstraint, TargetConstraint::MustBeTargeted);
  // The taunting third enemy makes this choice invalid, so it is refused. The old target is no
  // longer allowed either, but is replaced only by Validate.
  targets.TrySet(*Enemy(0));
  EXPECT_EQ(targets.Npc(), Enemy(1));
  targets.Validate();
  EXPECT_EQ(targets.Npc(), Enemy(2));

  mode.SetInputMode(PlayerInputMode::Auto);
  // In automatic mode a choice is ignored and Validate drops the enemy, so the second id is empty
  // until EnsureBothSides fills it, again with the taunting one.
  targets.TrySet(*Enemy(2));
  targets.Validate();
  EXPECT_THAT(targets.GetIds(), ElementsAre(Hero(0)->Combatant().Id, Guid()));
  targets.EnsureBothSides();
  EXPECT_EQ(targets.Npc(), Enemy(2));
}

TEST_F(BattleParts, AResultAimsAtTheSelectionOrElseAtTheFirstOfItsSide) {
  // Created before the card is played, as it gathers the play's events from the manager.
  HybridAbilityResultFactory factory(*manager);
  manager->StartTurn();
  PlayFirstCard({Hero(0)->Combatant().Id, Enemy(1)->Combatant().Id});
  const auto aimed = factory.Create(state->CurrentTurnOrder(), true);
  // Both a hero and an enemy are selected; the target comes from the side that the ability hits.
  EXPECT_EQ(aimed->SelectedTarget, Enemy(1));
  EXPECT_THAT(aimed->AffectedTargets(), ElementsAre(Enemy(0), Enemy(1), Enemy(2)));

  // Without this the first play's events would be counted again: three enemies hit twice would
  // make six health changes instead of three.
  factory.Clear();
  PlayFirstCard({Hero(0)->Combatant().Id});
  const auto unaimed = std::static_pointer_cast<HybridAbilityResult>(factory.Create(state->CurrentTurnOrder(), true));
  EXPECT_EQ(unaimed->SelectedTarget, Enemy(0));
  EXPECT_EQ(unaimed->HealthModifications.size(), 3);
  EXPECT_EQ(unaimed->UltimateMeterEventArgses.size(), 2);
  EXPECT_FALSE(unaimed->SelectedTargetView());
}

TEST_F(BattleParts, OnlyTheHeroesCardsReachTheModelAndOnlyWhenReplayed) {
  CombatService service;
  CardSubDirector cards(*manager, service);
  cards.Initialize(*state);
  manager->StartTurn();
  PlayFirstCard();
  manager->Execute({});
  manager->StartTurn();
  // The engine has moved on by a play and another start of turn, but the card events are held back
  // until they are resolved.
  EXPECT_TRUE(service.CombatModel().Deck.empty());

  // The deck is checked without a step of the driver, so the events must have been applied when
  // this returns.
  cards.ResolveCardEventsAsync();
  EXPECT_THAT(service.CombatModel().Deck, testing::UnorderedElementsAreArray(Hybrid::GetHand(state->Players())));
}

TEST_F(BattleParts, CardsStayLockedWhileAnyLockRuns) {
  manager->StartTurn();
  CombatService service;
  CardSubDirector cards(*manager, service);
  std::string last;
  const auto enabled = service.CombatModel().OnAbilityEnabled.Subscribe([&](auto, auto) { last = "free"; });
  const auto disabled = service.CombatModel().OnAbilityDisabled.Subscribe([&](auto, auto) { last = "locked"; });
  const auto running = [](CombatantState* target, const char* id) { return CachedStatusEffect{0, 1, target, id}; };
  const auto ended = [](CombatantState* target, const char* id) { return CachedStatusEffect{2, 1, target, id}; };

  // The second case has its lock lifted, while in the third another lock still runs. The last has
  // an enemy's stun, an id in the wrong case and an effect that locks nothing, so neither event is
  // raised and the text stays empty.
  const std::vector<std::pair<std::vector<CachedStatusEffect>, const char*>> cases{
      {{running(Hero(0), "Sleep")}, "locked"},
      {{running(Hero(0), "Stun"), ended(Hero(0), "Stun")}, "free"},
      {{running(Hero(0), "Silence"), ended(Hero(0), "Stun")}, "locked"},
      {{running(Enemy(0), "Stun"), running(Hero(0), "stun"), running(Hero(0), "Poison")}, ""},
  };
  for (const auto& [effects, expected] : cases) {
    last.clear();
    CardLockEffectHandler(cards).ApplyCardLockFromCachedStatusEffects(effects);
    EXPECT_EQ(last, expected) << effects.front().AssetsId;
  }
}

TEST_F(BattleParts, WaitsOnTheBattleClockFollowItsPace) {
  auto& container = SystemOf<InjectionContainer>();
  container.Install<ClockKeeperInstaller>();
  auto& clocks = container.Resolve<IClockKeeperAdapter>();
  const auto delayer = std::make_shared<CombatTaskDelayer>(std::make_shared<TaskDelayer>(), clocks.GetCombatClock());
  EXPECT_TRUE(delayer->WaitForAsync(0).IsCompleted());

  // At pace 0 the three seconds that follow count for nothing. At pace 2, 0.9 seconds make 1.8 of
  // the 2 needed, and 0.25 more bring it to 2.3.
  clocks.SetCombatTimeScale(0);
  const Task<> wait = delayer->WaitForAsync(2);
  game.Wait(3);
  clocks.SetCombatTimeScale(2);
  game.Wait(0.9);
  EXPECT_FALSE(wait.IsCompleted());
  game.Wait(0.25);
  EXPECT_TRUE(wait.IsCompleted());
}

}  // namespace
}  // namespace Zendra::Vantorra::Game::Core::Combats
