#include <gmock/gmock.h>

#include "tests/support/game/game_test.h"

namespace Zendra::Vantorra::Game {
namespace {

using MainScreenTest = GameTest;

TEST_F(MainScreenTest, Looks) {
  server.SetBalance("PlayerExperience", 60);
  Start().WaitFor("Level up!").Wait(1).Screenshot("level_up").Tap("Continue").Wait(2).Screenshot("main");
  game->Tap("Help").WaitFor("How to play").Screenshot("help");
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
