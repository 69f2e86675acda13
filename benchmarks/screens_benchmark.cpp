#include <benchmark/benchmark.h>
#include <chrono>

#include "platform/graphics/graphics.h"
#include "tests/support/game/game_test.h"

namespace Zendra::Vantorra::Game {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// The real game, with its server, in the middle of the first island.
class Session final : public GameTest {
 public:
  Session() {
    server.FinishCampaignUpTo("greenhollow_06");
    Start().Wait(1);
  }

  RunningGame& Game() { return *game; }

 private:
  void TestBody() override {}
};

/// The way to a screen: the buttons to tap, the last of which opens it, what shows once it is there, and the button
/// that leaves it (the back key by default). A map is loaded over several frames, which are then counted too.
struct Route {
  std::vector<std::string> Buttons;
  std::string Shown;
  std::string Leave = {};
  bool LoadsOverFrames = false;
};

/// From the release of a real press on the last of the buttons to the end of the frame's work that has opened the
/// screen, with the server's answers; its entrance animation may still run then. Drawing that frame is counted apart,
/// since it depends on the graphics driver. The first opening also loads the templates.
void OpenScreen(benchmark::State& state, Route route) {
  Session session;
  RunningGame& game = session.Game();
  for (std::size_t i = 0; i + 1 < route.Buttons.size(); ++i) game.Tap(route.Buttons[i]).Wait(2);
  SystemOf<Graphics>().Screenshot();

  for (auto _ : state) {
    game.Press(route.Buttons.back());
    const auto clicked = std::chrono::steady_clock::now();
    game.Release();
    for (int frame = 0; route.LoadsOverFrames && !game.Sees(route.Shown); ++frame) {
      if (frame == 600) return state.SkipWithError((route.Shown + " never showed").c_str());
      Engine::Current().Step(Driver::FrameSeconds);
    }
    const auto opened = std::chrono::steady_clock::now();
    Engine::Current().Step(Driver::FrameSeconds);
    SystemOf<Graphics>().Screenshot();
    const auto drawn = std::chrono::steady_clock::now();

    state.SetIterationTime(std::chrono::duration<double>(opened - clicked).count());
    state.counters.try_emplace("first_ms", Milliseconds(opened - clicked).count());
    state.counters.try_emplace("first_draw_ms", Milliseconds(drawn - opened).count());
    game.WaitFor(route.Shown).Wait(1);
    route.Leave.empty() ? game.Back() : game.Tap(route.Leave);
    game.Wait(1);
  }
}

void Configure(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(OpenScreen, levels, {{"Greenhollow"}, "Chapter 1"})->Apply(Configure);
BENCHMARK_CAPTURE(OpenScreen, preparation, {{"Greenhollow", "Level7Button"}, "Leader"})->Apply(Configure);
BENCHMARK_CAPTURE(OpenScreen, heroes, {{"HeroesButton"}, "SortButton"})->Apply(Configure);
BENCHMARK_CAPTURE(OpenScreen, hero, {{"HeroesButton", "HeroTile_Dorvik"}, "LevelUpButton"})->Apply(Configure);
BENCHMARK_CAPTURE(OpenScreen, profile, {{"ProfileButton"}, "PlayerProfileDialog/Team"})->Apply(Configure);
BENCHMARK_CAPTURE(OpenScreen, help, {{"Help"}, "OK"})->Apply(Configure);
BENCHMARK_CAPTURE(OpenScreen, merchant, {{"MerchantButton"}, "Refresh"})->Apply(Configure);
BENCHMARK_CAPTURE(OpenScreen, refill, {{"MainScreen/Gold"}, "Get more Gold"})->Apply(Configure);
BENCHMARK_CAPTURE(OpenScreen, gachas, {{"GachaButton"}, "Royal Chest"})->Apply(Configure);
BENCHMARK_CAPTURE(OpenScreen, gacha, {{"GachaButton", "NormalGachaButton"}, "GachaPurchaseButton"})->Apply(Configure);
BENCHMARK_CAPTURE(OpenScreen, event_levels, {{"Events"}, "Marker1"})->Apply(Configure);
BENCHMARK_CAPTURE(OpenScreen, labyrinth, {{"LabyrinthButton"}, "Pin_greenhollow/Caption", "LeaveMap", true})
    ->Apply(Configure);

}  // namespace
}  // namespace Zendra::Vantorra::Game
