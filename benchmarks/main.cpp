#include <benchmark/benchmark.h>

#include "platform/graphics/window.h"

// The game's own start, so that the driver draws as it does in the game.
int main(int count, char** arguments) {
  Zendra::Vantorra::Platform::Window::PrepareEnvironment();
  benchmark::Initialize(&count, arguments);
  if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
