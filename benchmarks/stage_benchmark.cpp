#include <benchmark/benchmark.h>

#include "platform/assets/assets.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/graphics/window.h"
#include "platform/scene/world.h"

namespace Zendra::Vantorra::Platform {
namespace {

constexpr double FrameSeconds = 1.0 / 30;

void OpenBundle(const std::string& name) {
  SystemOf<Assets>().OpenBundle(name, Engine::DefaultContentFolder() / "server" / "assets" / name);
}

void SetUpEightFigures() {
  OpenBundle("green_environment_001");
  SystemOf<World>().LoadScene("Green_Environment_001");
  Engine::Current().Step(FrameSeconds);
  const auto stage = Instantiate(LoadTemplate("Combat/StageLayout"));
  const std::pair<std::string, std::string> cast[] = {
      {"Player1", "brakka3d"}, {"Player2", "dorvik3d"}, {"Player3", "nerissa3d"}, {"Player4", "thornwick3d"},
      {"Enemy1", "ogre3d"},    {"Enemy2", "goblin3d"},  {"Enemy3", "skeleton3d"}, {"Enemy4", "hexer3d"}};
  SystemOf<Assets>().AddBuiltIn({{"Model.json", R"({ "Active": false, "AnimatedShaderValue": { "Property": "_Flash" },
                                                     "AnimationController": { "Graph": "Cast/States" } })"}});
  for (const auto& [point, bundle] : cast) {
    OpenBundle(bundle);
    const auto model = Instantiate(LoadTemplate("Model"), stage->Find(point));
    Instantiate(LoadTemplate(bundle + ":Figure"), model);
    model->SetActive(true);
  }
}

void RunFrames(benchmark::State& state) {
  // The first frame merges the models and compiles the shaders.
  SystemOf<Graphics>().Screenshot();
  for (auto _ : state) {
    Engine::Current().Step(FrameSeconds);
    // Reading the picture back waits until the driver has finished it.
    benchmark::DoNotOptimize(SystemOf<Graphics>().Screenshot());
  }
  state.counters["draw calls"] = SystemOf<Graphics>().Counts().Calls;
  state.counters["triangles"] = static_cast<double>(SystemOf<Graphics>().Counts().Triangles);
}

/// Eight animated figures in an environment at 1280 x 720, with the driver's work.
void StageFrame(benchmark::State& state) {
  Engine engine;
  const Window window({.IsOffscreen = true});
  SystemOf<Graphics>().SetSamples(static_cast<int>(state.range(0)));
  SetUpEightFigures();
  RunFrames(state);
}
BENCHMARK(StageFrame)->ArgName("samples")->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The same frame with one triangle to a mesh and hardly any pixels: all of our code, and the least of the driver's.
void StageFrameOwnCode(benchmark::State& state) {
  Engine engine;
  const Window window({.Size = {16, 9}, .IsOffscreen = true});
  SystemOf<Graphics>().SetSamples(1);
  SetUpEightFigures();
  for (Renderer* renderer : Renderer::All()) {
    auto* solid = dynamic_cast<MeshRenderer*>(renderer);
    if (!solid) continue;
    for (IndexRange& section : solid->OwnMesh().Edit().Sections)
      section.Count = std::min<std::size_t>(section.Count, 3);
  }
  RunFrames(state);
}
BENCHMARK(StageFrameOwnCode)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zendra::Vantorra::Platform
