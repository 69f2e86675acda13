#pragma once

#include <functional>
#include <string>

#include "tests/support/game/game_test.h"

namespace Zendra::Vantorra::Game::Stress {

inline constexpr const char* Gold = "currency_soft";
inline constexpr const char* Gems = "currency_hard";
inline constexpr const char* Energy = "energy_campaign";
inline constexpr const char* Potions = "XpPotion";

/// A game and a server of their own, for one case of a trial.
class Sitting final : public GameTest {
 public:
  Sitting();

  using GameTest::EnterBattle;
  using GameTest::game;
  using GameTest::Launch;
  using GameTest::network;
  using GameTest::server;
  using GameTest::Start;
  using GameTest::TarnwickId;

 private:
  void TestBody() override {}
};

/// An exception fails the trial, but does not end it. A case that takes ten minutes has frozen, and ends the program.
void RunCase(const std::string& name, const std::function<void()>& body);

/// The names of the open views, from the bottom up.
std::string OpenViews();

/// Leaves whatever is on the screen as a sensible player would, until the main screen takes taps. A dead end throws.
void GoHome(RunningGame& game);

}  // namespace Zendra::Vantorra::Game::Stress
