/*
 * Measures the processor's share of a user interface frame, with a chosen number of 500 buttons
 * changing place each time. The scene is built and drawn once before the timing, then each round
 * moves buttons, steps the engine and prepares the canvas for painting.
 */
#include <benchmark/benchmark.h>

#include "platform/assets/assets.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drawing/canvas_painter.h"
#include "platform/ui/label.h"
#include "platform/ui/raster/atlas.h"

namespace Zendra::Vantorra::Platform {

namespace {

/// A frame of 500 labelled buttons, of which the given number move, up to the point where the driver takes over.
void CanvasFrame(benchmark::State& state) {
  Engine engine;
  const Window window({.IsOffscreen = true});
  SystemOf<Assets>().AddBuiltIn({{"Crowd.json", R"({"Canvas": {}, "Grid": {"Cell": [90, 38], "Spacing": 4}})"}});
  const auto root = Instantiate(LoadTemplate("Crowd"));
  for (int i = 0; i < 500; ++i) {
    const auto label = Instantiate(LoadTemplate("Kit/Button"), root)->GetComponentInChildren<Label>();
    label->SetText(std::to_string(1000 + i));
  }
  // Drawn before the count is read, so that the first painting of the labels is left out of
  // "rasterised".
  SystemOf<Graphics>().Screenshot();
  const auto paintedBefore = Atlas::Shared().PaintedCount();

  CanvasPainter painter;
  const auto canvas = root->GetComponent<Canvas>();
  for (auto _ : state) {
    // Even and odd frames step in opposite directions, so the buttons swing by one unit instead of
    // drifting away.
    const Vec3 step(Time().Frame % 2 == 0 ? 1 : -1, 0, 0);
    for (int i = 0; i < state.range(0); ++i) root->Child(i).SetLocalPosition(root->Child(i).LocalPosition() + step);
    engine.Step(1.0 / 60);
    painter.Prepare(*root, canvas->Scale());
  }
  state.counters["draw calls"] = SystemOf<Graphics>().Counts().Calls;
  state.counters["triangles"] = static_cast<double>(SystemOf<Graphics>().Counts().Triangles);
  // A total over all rounds, not a figure for each frame.
  state.counters["rasterised"] = static_cast<double>(Atlas::Shared().PaintedCount() - paintedBefore);
}
// None, one and all of the buttons; a larger number would index past the root's children.
BENCHMARK(CanvasFrame)->ArgName("moving")->Arg(0)->Arg(1)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Zendra::Vantorra::Platform
