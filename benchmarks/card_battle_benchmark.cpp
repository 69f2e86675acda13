#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "combat_engine/ai/ai_strategy.h"
#include "combat_scene/model/combat_service.h"
#include "combat_screen/deck/deck_view.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/tasks/workers.h"
#include "tests/support/game/battle_player.h"

namespace {

bool isDriverIdle = false;

}  // namespace

// The linker routes the calls that make the driver rasterise through these, so that they can be left out.
extern "C" {
void __real_glDrawElements(unsigned mode, int count, unsigned type, const void* indices);
void __real_glClear(unsigned mask);
void __real_glBlitFramebuffer(int, int, int, int, int, int, int, int, unsigned, unsigned);

void __wrap_glDrawElements(unsigned mode, int count, unsigned type, const void* indices) {
  if (!isDriverIdle) __real_glDrawElements(mode, count, type, indices);
}

void __wrap_glClear(unsigned mask) {
  if (!isDriverIdle) __real_glClear(mask);
}

void __wrap_glBlitFramebuffer(int x0, int y0, int x1, int y1, int toX0, int toY0, int toX1, int toY1, unsigned mask,
                              unsigned filter) {
  if (!isDriverIdle) __real_glBlitFramebuffer(x0, y0, x1, y1, toX0, toY0, toX1, toY1, mask, filter);
}
}

namespace Zendra::Vantorra::Game {
namespace {

using Core::Combats::CombatService;
using Core::Combats::DeckView;

constexpr const char* DungeonId = "greenhollow_18";
constexpr int HeroLevel = 17;

double Percentile(std::vector<double> values, double fraction) {
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(fraction * (values.size() - 1)));
}

/// The real game at 1280 x 720, playing a battle of four against four from the first move to the end screen.
class MeasuredBattle : GameTest {
 public:
  void Play(benchmark::State& state, int samples, bool withDriver) {
    server.FinishCampaignUpTo(DungeonId);
    server.SetTeamLevel(HeroLevel);
    // The clock stands still while the game waits for a worker, so this is the work of loading and nothing else.
    const auto opening = std::chrono::steady_clock::now();
    BattlePlayer player(EnterBattle(DungeonId));
    player.AwaitMove();
    SystemOf<Graphics>().SetSamples(samples);
    SystemOf<Graphics>().Screenshot();
    const double openingSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - opening).count();

    isDriverIdle = !withDriver;
    for (auto _ : state) {
      while (!game->IsOpen(UiId::VictoryScreen) && !game->IsOpen(UiId::DefeatScreen)) {
        MoveIfAsked(player);
        // Every fifth frame says enough about the driver, and saves minutes.
        const int skipped = withDriver ? 4 : 0;
        game->Step(skipped);
        MeasureFrame();
        _framesPlayed += skipped + 1;
        if (_framesPlayed * RunningGame::FrameSeconds > 1) _laterMilliseconds.push_back(_milliseconds.back());
      }
    }
    isDriverIdle = false;
    state.counters = {{"frames", _milliseconds.size()},
                      // Up to the first picture that can be played, which compiles what the battle draws first.
                      {"opening s", openingSeconds},
                      {"median ms", Percentile(_milliseconds, 0.5)},
                      {"p99 ms", Percentile(_milliseconds, 0.99)},
                      {"worst ms", Percentile(_milliseconds, 1)},
                      // Its first second shows what the driver met first: shaders to compile, meshes to upload.
                      {"worst ms after 1 s", _laterMilliseconds.empty() ? 0 : Percentile(_laterMilliseconds, 1)},
                      {"median ms of all cores", Percentile(_processorMilliseconds, 0.5)},
                      {"median draw calls", Percentile(_calls, 0.5)},
                      {"most draw calls", Percentile(_calls, 1)},
                      {"median triangles", Percentile(_triangles, 0.5)}};
  }

 private:
  void TestBody() override {}

  /// Posts the tap without stepping, so that no frame goes unmeasured.
  static void MoveIfAsked(const BattlePlayer& player) {
    const auto deck = SystemOf<World>().FindFirst<DeckView>();
    if (!deck || !deck->TakesInput() || !Service<CombatService>().CanHaveUserInteraction()) return;
    auto cards = Combat::Hybrid::CardPrioritizer::Get(player.State());
    std::erase_if(cards,
                  [&](auto& card) { return std::ranges::count(deck->ListAbilitiesDisabled(), card.Ability->Id); });
    const Vec2 point = ScreenReader().Find(cards.empty() ? Sought("Skip") : player.ObjectOf(cards.front())).Point;
    SystemOf<Input>().Post({Input::Action::Kind::Press, point});
    SystemOf<Input>().Post({Input::Action::Kind::Release, point});
  }

  void MeasureFrame() {
    WaitForWorkers();
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    game->Step();
    if (isDriverIdle) {
      Engine::Current().Draw();
    } else {
      // Reading the picture back waits until the driver has finished it.
      benchmark::DoNotOptimize(SystemOf<Graphics>().Screenshot());
    }
    _milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    _processorMilliseconds.push_back(1000.0 * (std::clock() - processorStart) / CLOCKS_PER_SEC);
    _calls.push_back(SystemOf<Graphics>().Counts().Calls);
    _triangles.push_back(SystemOf<Graphics>().Counts().Triangles);
  }

  std::vector<double> _milliseconds, _laterMilliseconds, _processorMilliseconds, _calls, _triangles;
  int _framesPlayed = 0;
};

void CardBattleFrames(benchmark::State& state) { MeasuredBattle().Play(state, state.range(0), true); }
BENCHMARK(CardBattleFrames)->ArgName("samples")->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kSecond);

/// All of our code, and the driver's state changes and uploads, but none of its drawing.
void CardBattleFramesOwnCode(benchmark::State& state) { MeasuredBattle().Play(state, 1, false); }
BENCHMARK(CardBattleFramesOwnCode)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Zendra::Vantorra::Game
