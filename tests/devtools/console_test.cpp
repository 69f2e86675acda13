/*
 * Drives the debug command console, mostly by tapping its controls through a Driver and at the end
 * by executing one command directly. The commands add text to the shared list `ran`, so each check
 * of that list shows which callbacks ran and in what order. Commands with options read them from
 * `amounts` through a callback, which lets a test change the options after the command exists.
 */
#include <gmock/gmock.h>

#include "devtools/console/command_console.h"
#include "tests/support/driver/driver.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Game::DevTools {

namespace {

using testing::ElementsAre;

class Console : public EngineTest {
 protected:
  std::function<void()> Note(std::string what) {
    return [this, what] { ran.push_back(what); };
  }

  // The callbacks are, in order, the source of the options, the label and the action. Two of them
  // capture `this`, so the options must not outlive the fixture.
  ConsoleOptions<int> Amounts(std::string unit) {
    return {[this] { return amounts; }, [unit](int amount) { return fmt::format("{} {}", amount, unit); },
            [this, unit](int amount) { ran.push_back(fmt::format("{} {}", amount, unit)); }};
  }

  Driver developer;
  Ref<CommandConsole> console = CommandConsole::Create();
  std::vector<int> amounts{10, 20, 30};
  std::vector<std::string> ran;
};

TEST_F(Console, EachKindOfCommandRunsFromItsOwnControls) {
  console->AddDebugCommand("Player", "Resources", "Refill", Note("refill"));
  console->AddDebugMultipleOptionsCommand("Player", "Resources", "Gold", Amounts("gold"));
  console->AddDebugDropdownCommand("Player", "Resources", "Give", Amounts("gems"));
  console->AddDebugSimpleDropdownCommand("Player", "Progress", "Level", Amounts("levels"));
  console->AddDebugDropdownMultipleButtonsCommand("Player", "Progress", "Stars", Amounts("stars"),
                                                  {{"Reset", Note("reset")}, {"Nothing", {}}});
  console->AddDebugCommand("Battle", "Resources", "Refill", Note("heal"));
  console->Open();
  developer.WaitFor("Refill").Screenshot("devtools/console");

  developer.Tap("Refill").Tap("10 gold").Tap("20 gold").Tap("10 gems").Tap("30 gems");
  // "10 gold" runs nothing and "20 gold" runs at once, while the gems chosen after it wait for the
  // tap on "Give" below.
  EXPECT_THAT(ran, ElementsAre("refill", "20 gold"));
  ran.clear();
  developer.Tap("Give").Tap("10 levels").Tap("20 levels").Tap("10 stars").Tap("30 stars").Tap("Reset").Tap("Nothing");
  developer.Tap("Battle").Tap("Refill");
  // The empty callback behind "Nothing" adds no entry, and "Refill" under "Battle" reaches its own
  // callback although group and name equal those under "Player".
  EXPECT_THAT(ran, ElementsAre("30 gems", "20 levels", "30 stars", "reset", "heal"));
  developer.Tap("CloseButton").WaitUntilGone("Refill");
}

TEST_F(Console, RowsHoldFiveCommandsAndFollowChanges) {
  for (int i = 1; i <= 12; ++i) {
    const auto name = fmt::format("Command {}", i);
    console->AddDebugCommand("Game", "All", name, [this, name] { console->RemoveDebugCommand("Game", "All", name); });
  }
  const auto rowSizes = [&] {
    std::vector<int> sizes;
    for (const auto& row : console->Owner().GetComponentsInChildren<CommandConsoleViewItemRow>()) {
      sizes.push_back(row->Owner().ChildCount());
    }
    return sizes;
  };
  console->Open();
  EXPECT_THAT(rowSizes(), ElementsAre(5, 5, 2));
  developer.Tap("Command 3").WaitUntilGone("Command 3");
  // Removing the third of twelve commands shortens the last row, not the first, because the later
  // ones move up.
  EXPECT_THAT(rowSizes(), ElementsAre(5, 5, 1));
}

TEST_F(Console, ACommandActsOnTheOptionsAsTheyAreWhenItRuns) {
  ConsoleMultipleOptionsCommandOf<int> command("Gold", Amounts("gold"));
  // Index 1 now yields 7 instead of 20. Index 2 was valid when the command was built but lies past
  // the end of the new list.
  amounts = {5, 7};
  command.Execute({1});
  EXPECT_THAT(ran, ElementsAre("7 gold"));
  EXPECT_THROW(command.Execute({2}), ArgumentOutOfRangeException);
  EXPECT_THROW(command.Execute({}), ArgumentOutOfRangeException);
}

}  // namespace

}  // namespace Zendra::Vantorra::Game::DevTools
