/*
 * Counts ticks over half-second periods of real time and publishes the rate on the first tick past
 * a period's end.
 */
#include "foundation/utilities/metrics_provider.h"

#include "platform/core/engine.h"

namespace Zendra::Vantorra::Game {

MetricsProvider::MetricsProvider() : _nextPeriod(Time().Real + FpsMeasurePeriod) {}

void MetricsProvider::Tick() {
  ++_accumulator;
  if (Time().Real <= _nextPeriod) return;
  // 30 ticks in a period give 30 / 0.5 = 60.
  _currentFps = static_cast<int>(_accumulator / FpsMeasurePeriod);
  _accumulator = 0;
  _nextPeriod += FpsMeasurePeriod;
}

}  // namespace Zendra::Vantorra::Game
