#include <benchmark/benchmark.h>
#include <chrono>

#include "platform/graphics/graphics.h"
#include "platform/input/pointer_target.h"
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

/// From the click on the last of the buttons to the end of the next frame's work, with the server's answers. Drawing
/// that frame is counted apart, since it depends on the graphics driver. The first opening also loads the templates.
void OpenScreen(benchmark::State& state, std::vector<std::string> buttons) {
  Session session;
  RunningGame& game = session.Game();
  for (std::size_t i = 0; i + 1 < buttons.size(); ++i) game.Tap(buttons[i]).Wait(2);
  SystemOf<Graphics>().Screenshot();

  for (auto _ : state) {
    const auto button = game.Find(buttons.back());
    const auto clicked = std::chrono::steady_clock::now();
    Submit(*button);
    Engine::Current().Step(Driver::FrameSeconds);
    const auto opened = std::chrono::steady_clock::now();
    Engine::Current().Step(Driver::FrameSeconds);
    SystemOf<Graphics>().Screenshot();
    const auto drawn = std::chrono::steady_clock::now();

    state.SetIterationTime(std::chrono::duration<double>(opened - clicked).count());
    state.counters.try_emplace("first_ms", Milliseconds(opened - clicked).count());
    state.counters.try_emplace("first_draw_ms", Milliseconds(drawn - opened).count());
    game.Wait(1).Back().Wait(1);
  }
}

void Configure(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(OpenScreen, levels, {"Greenhollow"})->Apply(Configure);
BENCHMARK_CAPTURE(OpenScreen, preparation, {"Greenhollow", "Level7Button"})->Apply(Configure);
BENCHMARK_CAPTURE(OpenScreen, heroes, {"HeroesButton"})->Apply(Configure);
BENCHMARK_CAPTURE(OpenScreen, profile, {"ProfileButton"})->Apply(Configure);
BENCHMARK_CAPTURE(OpenScreen, help, {"Help"})->Apply(Configure);

}  // namespace
}  // namespace Zendra::Vantorra::Game
