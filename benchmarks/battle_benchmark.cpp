#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdint>
#include <iterator>
#include <vector>

#include "combat_engine/ai/auto_battle.h"
#include "tests/support/battles/sample_battle.h"

namespace Zendra::Vantorra::Combat {
namespace {

constexpr std::int32_t Seed = 1;

void MeasureReplay(benchmark::State& run, Testing::BattleSetup& setup) {
  const auto recorder = setup.CreateHybrid();
  const auto recorded = recorder->Initialize(setup.Context(Seed));
  const BattleOutcome outcome = PlayWithAi(*recorder);
  const std::vector<Hybrid::CombatAction>& actions = Hybrid::GetCombatActions(*recorded);

  for (auto _ : run) {
    const auto manager = setup.CreateHybrid();
    manager->Initialize(setup.Context(Seed));
    if (Replay(*manager, actions) != outcome) run.SkipWithError("The replay ended differently.");
  }
  run.SetItemsProcessed(run.iterations() * std::ssize(actions));
  run.SetLabel(fmt::format("{} actions, {} waves, {}", actions.size(), recorded->Dungeon().CurrentWaveIndex() + 1,
                           outcome == BattleOutcome::Won ? "won" : "not won"));
}

/// What the server does for each won battle: it builds the state and plays the log. Items are actions.
void ReplayBattle(benchmark::State& run) {
  Testing::BattleSetup setup;
  Testing::AddSampleBattle(setup);
  MeasureReplay(run, setup);
}
BENCHMARK(ReplayBattle)->Name("Battle/Replay")->Unit(benchmark::kMicrosecond);

/// The same waves many times over, to show that an action costs no more in a long battle.
void ReplayLongBattle(benchmark::State& run) {
  Testing::BattleSetup setup;
  Testing::AddSampleBattle(setup);
  for (PlayerCombatant& hero : setup.Heroes) hero.Stats.Health *= FixedPoint(100);
  std::vector<Wave>& waves = *setup.Dungeon.Waves;
  for (int i = 0; std::ssize(waves) < run.range(0); ++i) {
    Wave repeated = waves[i];
    repeated.Index = waves.back().Index + 1;
    repeated.Id = AsGuid(repeated.Index);
    waves.push_back(repeated);
  }
  MeasureReplay(run, setup);
}
BENCHMARK(ReplayLongBattle)
    ->Name("Battle/LongReplay")
    ->ArgName("waves")
    ->Arg(12)
    ->Arg(120)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Zendra::Vantorra::Combat
