/*
 * Checks what surrounds the hand: the markers that count a turn's moves, the speed button, the
 * debug panel and the dots of the ultimate counter. The tests tap the screen or publish the
 * battle's messages and signals themselves, then read the result from the scene, the combat clock
 * or the actions that the fixture collects.
 */
#include "combat_scene/clock/clock_adapters.h"
#include "combat_screen/controls/combat_speed.h"
#include "combat_screen/counters/ultimate_counter_view.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/toggle.h"
#include "tests/combat_screen/hybrid_screen_test.h"

namespace Zendra::Vantorra::Game::Core::Combats {
namespace {

using testing::ElementsAre;

class Controls : public HybridScreenTest {
 protected:
  void Install(InjectionContainer& container) override {
    HybridScreenTest::Install(container);
    // The speed test resolves the clock's adapter, which the bindings of the base fixture do not
    // name.
    container.Install<ClockKeeperInstaller>();
  }

  // Reads the markers by tag from 0 until a number is missing. Each state joins the names of the
  // marker's active parts, so a move that is still to come, with none of them active, reads as an
  // empty string.
  static std::vector<std::string> Markers() {
    std::vector<std::string> states;
    while (const auto marker = SystemOf<World>().FindByTag(fmt::format("PlayerTeamMove{}", states.size()))) {
      // Growing the list here is also what moves the loop on to the next tag.
      std::string& state = states.emplace_back();
      for (const char* part : {"Lit", "Lost", "Played", "Switched"}) {
        if (marker->Find(part)->IsActiveInHierarchy()) state += part;
      }
    }
    return states;
  }
};

TEST_F(Controls, TheMarkersFollowTheMovesOfWhoeverIsAlive) {
  const auto play = [] { Bus().Publish(AbilityCardUseMessage(AsGuid(1))); };
  StartPlayerTurn(3);
  EXPECT_THAT(Markers(), ElementsAre("Lit", "", ""));
  play();
  Bus().Publish(AbilityCardMoveMessage(AsGuid(1), 0));
  game.Tap("Skip");
  EXPECT_THAT(Markers(), ElementsAre("Played", "Switched", ""));
  // The use and the move published above arrive here too, and the skip is the third, told by its
  // empty card id.
  ASSERT_EQ(actions.size(), 3u);
  EXPECT_TRUE(actions.back().CardId.IsEmpty());

  Battle().StartTurn(CombatantType::Npc);
  game.WaitFor("Enemy turn").Screenshot("deck/enemy_turn");
  EXPECT_FALSE(game.Sees("PlayerTeamMove0"));

  StartPlayerTurn(1);
  // The row keeps its three places when fewer moves are granted: 3 - 1 = 2 are lost, and the first
  // move is the third marker.
  EXPECT_THAT(Markers(), ElementsAre("Lost", "Lost", "Lit"));
  play();
  // One more play than there are moves must leave the markers as they are.
  play();
  EXPECT_THAT(Markers(), ElementsAre("Lost", "Lost", "Played"));

  StartPlayerTurn(4);
  EXPECT_THAT(Markers(), ElementsAre("Lit", "", "", ""));
}

TEST_F(Controls, TheSpeedButtonCyclesTheBattlesClock) {
  CombatSpeedModel& model = *Service<GlobalStateService>().CombatSpeedModel;
  IClockKeeperAdapter& clocks = Service<IClockKeeperAdapter>();
  CombatSpeedController controller(model, clocks);
  // The text is what the button shows before the tap and the scale is what the tap leads to:
  // tapping 1X gives 1.4, and tapping 4X comes round to 1.
  for (const auto& [text, scale] : {std::pair("1X", 1.4f), {"2X", 1.8f}, {"4X", 1.0f}}) {
    game.Tap(text);
    EXPECT_FLOAT_EQ(clocks.GetCombatClock()->LocalTimeScale(), scale);
  }
  model.SetSpeed(CombatSpeed::NONE);
  EXPECT_EQ(game.Tap("Speed").TextOf("Speed"), "1X");

  controller.Terminate();
  // The button stands at 1X, from which a tap led to 1.4 above. After Terminate the clock must
  // stay at 1.
  game.Tap("Speed");
  EXPECT_FLOAT_EQ(clocks.GetCombatClock()->LocalTimeScale(), 1);
}

TEST_F(Controls, AnUltimateClearsTheScreenAndTheCounterCarriesOn) {
  DealFour();
  screen->HideBackButton();
  Service<SignalBus>().Fire(UltimateAbilitySignal{false});
  game.Step();
  for (const char* part : {"Card0", "Skip", "Speed"}) EXPECT_FALSE(game.Sees(part)) << part;

  Service<SignalBus>().Fire(UltimateAbilitySignal{true});
  game.Tap("Card0");
  EXPECT_THAT(Markers(), ElementsAre("Played", "", "", ""));
  // The back button was hidden before the ultimate, so the screen's return must not bring it back.
  EXPECT_FALSE(game.Sees("Back"));

  Service<SignalBus>().Fire<HybridCombatEndedSignal>();
  EXPECT_FALSE(game.Sees("Card0"));
}

TEST_F(Controls, TheDebugPanelListsTheHandAndCanPass) {
  Deal({MakeCard("Dorvik", 0, 2)});
  screen->Owner().Find("Debug")->SetActive(true);
  screen->SetDebugText(1, 4, hand);
  EXPECT_EQ(game.Find("DebugText")->GetComponent<Label>()->Text(), "Moves:1/4\n\nF1 - Sword Slash - Level:2\n");
  game.Tap("Pass");
  Battle().SetWhenCardsCanBePlayed(false);
  game.Tap("Pass");
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_TRUE(actions[0].CardId.IsEmpty());
}

TEST_F(Controls, UltimateDotsLightInTurnAndGoOutAtOnce) {
  SystemOf<Assets>().AddBuiltIn({{"Dots.json", R"({
    "UltimateCounterView": { "Points": ["A", "B", "C"], "DelayBetweenDots": 0.2 },
    "Children": { "A": { "Toggle": {} }, "B": { "Toggle": {} }, "C": { "Toggle": {} } } })"}});
  const auto counter = Instantiate(LoadTemplate<UltimateCounterView>("Dots"), &screen->Owner());
  const auto dots = counter->Owner().GetComponentsInChildren<Toggle>();
  const auto lit = [&] { return std::ranges::count_if(dots, [](const auto& dot) { return dot->IsOn(); }); };
  counter->SetUltimate(3);
  // With 0.2 seconds between dots they light at 0, 0.2 and 0.4, so two are lit at 0.3.
  game.Wait(0.3);
  EXPECT_EQ(lit(), 2);

  // The second is in mid-pulse, and the third still waits for its turn.
  counter->SetUltimate(1);
  EXPECT_EQ(lit(), 1);
  // Long enough for the third dot's turn to pass, had it not been cancelled, and for the pulse to
  // end at normal size.
  game.Wait(1.5);
  EXPECT_EQ(lit(), 1);
  for (const auto& dot : dots) EXPECT_EQ(dot->Owner().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Zendra::Vantorra::Game::Core::Combats
