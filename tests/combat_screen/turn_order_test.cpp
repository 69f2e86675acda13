/*
 * Builds a classic battle of four heroes and three enemies and checks which steps the turn order
 * bar reports when the order changes. `Resolve` makes an order from letters, passes it to the
 * controller and writes the steps as text. The controller remembers the bar from call to call, so
 * the first `Resolve` of a test fills it and later ones are compared with it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "combat_engine/state/combat_state.h"
#include "combat_screen/classic/turn_order_movement.h"
#include "commons/enums.h"
#include "tests/support/battles/ability_builder.h"
#include "tests/support/battles/battle_setup.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

/// Fighters named by one letter each, whose order the test sets.
class TurnOrderTest : public testing::Test {
 protected:
  TurnOrderTest() {
    const Ability strike = Testing::MakeAbility("Strike", {Testing::Damage("SelectedEnemy", "1")});
    for (const char* name : {"A", "B", "C", "D"}) setup.AddHero({.Name = name, .Abilities = {strike}});
    setup.AddWave({{.Name = "E", .Abilities = {strike}},
                   {.Name = "F", .Abilities = {strike}},
                   {.Name = "G", .Abilities = {strike}}});
    manager = setup.CreateClassic();
    manager->Initialize(setup.Context());
    manager->StartTurn();
    // The first character is the key, so names must differ in it; a repeated one would replace the
    // earlier fighter.
    for (CombatantState* each : manager->State().CurrentTurnOrder().Combatants())
      fighters[each->Character().Name[0]] = each;
  }

  /// The first of the letters is the current combatant.
  std::string Resolve(TurnOrderMovementController& bar, std::string_view letters) {
    CombatantList combatants;
    for (const char letter : letters) combatants.push_back(fighters.at(letter));
    TurnOrderState order;
    order.SetCombatants(combatants);
    order.MoveNext();
    order.SetCurrentCombatant(combatants[0]);
    std::vector<std::string> steps;
    for (const auto& step : bar.ResolveChanges(order)) {
      // A step is written as type, name and current index, then the next index unless that is
      // negative: "Move B1>0", but "Exit A0". For an Enter the current index is the place entered.
      steps.push_back(fmt::format("{} {}{}{}", EnumName(step.Type), step.CombatantState->Character().Name,
                                  step.CurrentIndex, step.NextIndex < 0 ? "" : fmt::format(">{}", step.NextIndex)));
    }
    return fmt::format("{}", fmt::join(steps, ", "));
  }

  Testing::BattleSetup setup;
  std::unique_ptr<Classic::CombatManager> manager;
  std::map<char, CombatantState*> fighters;
};

TEST_F(TurnOrderTest, APlainTurnShiftsTheBar) {
  TurnOrderMovementController bar(*manager, 5);
  EXPECT_EQ(Resolve(bar, "ABCDEFG"), "Enter A0, Enter B1, Enter C2, Enter D3, Enter E4");
  EXPECT_EQ(Resolve(bar, "BCDEFGA"), "Exit A0, Move B1>0, Move C2>1, Move D3>2, Move E4>3, Enter F4");
}

TEST_F(TurnOrderTest, TheDeadLeaveFirst) {
  TurnOrderMovementController bar(*manager, 5);
  Resolve(bar, "ABCDEFG");
  fighters['C']->CurrentStats().SetStat(nullptr, Stat::Health, FixedPoint::Zero);
  // C is reported dead before A leaves. The others show their old index on the left, so D goes
  // 3>1, closing both gaps at once.
  EXPECT_EQ(Resolve(bar, "BCDEFGA"), "Die C2, Exit A0, Move B1>0, Move D3>1, Move E4>2, Enter F3, Enter G4");
}

TEST_F(TurnOrderTest, FewCombatantsRepeatAndANewWaveStartsAfresh) {
  TurnOrderMovementController bar(*manager, 3);
  EXPECT_EQ(Resolve(bar, "AB"), "Enter A0, Enter B1, Enter A2");
  EXPECT_EQ(Resolve(bar, "BA"), "Exit A0, Move B1>0, Move A2>1, Enter B2");
  // After this the bar counts as empty, so B enters again with no move or exit before it.
  manager->WaveStarted({});
  EXPECT_EQ(Resolve(bar, "BE"), "Enter B0, Enter E1, Enter B2");
}

TEST_F(TurnOrderTest, AMoveMayDisplaceWhoeverWasOvertaken) {
  TurnOrderMovementController bar(*manager, 3);
  Resolve(bar, "ABC");
  // A keeps place 0 and gets no step. C takes place 1 from B, which gets no exit of its own and
  // enters anew at 2.
  EXPECT_EQ(Resolve(bar, "ACB"), "Move C2>1, Enter B2");
}

}  // namespace

}  // namespace Zendra::Vantorra::Game::Core::Combats
