/*
 * Runs a trial's cases one by one under a time limit, and finds the way back to the main screen by
 * what the game shows.
 */
#include "tests/stress/sitting.h"

#include <unistd.h>

#include <cstdlib>

#include "foundation/ui/ui_service.h"

namespace Zendra::Vantorra::Game::Stress {

// Or the window would take Ctrl+C for a wish to quit, and the trial would go on with the next game.
Sitting::Sitting() { setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1); }

void RunCase(const std::string& name, const std::function<void()>& body) {
  SCOPED_TRACE(name);
  // SIGALRM ends the process by default, so the alarm is cancelled below even after a caught
  // exception, or it would strike a later case.
  alarm(600);
  try {
    body();
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  alarm(0);
}

std::string OpenViews() {
  std::string names;
  for (const auto& view : ServiceLocator<IUiService>::Service().Views()) {
    names += (names.empty() ? "" : " > ") + (view ? view->Owner().Name() : "(destroyed)");
  }
  return names;
}

void GoHome(RunningGame& game) {
  const auto tapped = [&](const char* words) {
    const auto sighting = ScreenReader().Find(words);
    if (sighting.Is == ScreenReader::State::Widget) game.TapAt(sighting.Point);
    return sighting.Is == ScreenReader::State::Widget;
  };
  for (int tries = 0; tries < 60; ++tries, game.Wait(1)) {
    if (game.CanTap("HeroesButton")) return;
    const char* const answer = game.IsOpen(UiId::MainScreen) ? "GenericDialog/No" : "GenericDialog/Yes";
    // The search stops at the first text that was tapped, so a try makes at most one tap, and goes
    // back only when none of them is a widget on the screen.
    if (std::ranges::none_of(std::array{answer, "Reconnect", "Leave", "Continue", "Ok"}, tapped)) game.Back();
  }
  throw InvalidOperationException("A dead end at " + OpenViews() + ":\n" + game.Describe());
}

}  // namespace Zendra::Vantorra::Game::Stress
