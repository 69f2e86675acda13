#pragma once

#include <atomic>

#include "foundation/namespaces.h"
#include "platform/container/service_roles.h"

namespace Zendra::Vantorra::Game {

class IMetricsProvider {
 public:
  virtual ~IMetricsProvider() = default;
  /// Of the last finished period; 0 before the first has ended.
  virtual int GetCurrentFps() const = 0;
};

/// The frame-rate meter.
class MetricsProvider final : public IMetricsProvider, public ITickable {
 public:
  static constexpr double FpsMeasurePeriod = 0.5;

  MetricsProvider();

  int GetCurrentFps() const override { return _currentFps; }
  void Tick() override;

 private:
  int _accumulator = 0;
  double _nextPeriod;
  std::atomic<int> _currentFps = 0;
};

}  // namespace Zendra::Vantorra::Game
