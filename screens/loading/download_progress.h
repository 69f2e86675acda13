#pragma once

#include <string>

#include "screens/loading/kalman.h"

namespace Zendra::Vantorra::Game::Screens {

/// Turns the bursts in which a download is reported into a number of bytes that moves smoothly and never stands still.
class DownloadProgress {
 public:
  void Report(double progress, double total);
  /// Once a frame.
  void Advance(float seconds);

  /// Reported at least once, and not yet shown as complete.
  bool IsRunning() const { return _downloadStarted && !IsComplete(); }
  bool IsComplete() const { return _downloadEnded; }
  /// 0 while the total is.
  float Fraction() const { return _total > 0 ? static_cast<float>(_shown / _total) : 0; }
  /// "(12.3mb / 45mb)"; empty without a total, and once complete.
  std::string Text(int decimals = 1) const;

 private:
  /// The shown value catches up with the first reports at once, and later by about 3 % of the gap in each frame.
  static constexpr double ProcessNoise = 0.25;
  static constexpr double SensorNoise = 302;
  static constexpr double EstimatedError = 10023;
  static constexpr double InitialValue = 0;

  Kalman _kalmanFilter{ProcessNoise, SensorNoise, EstimatedError, InitialValue};
  double _previousProgress = 0;
  double _total = 0;
  float _shown = 0;
  bool _downloadStarted = false;
  bool _downloadEnded = false;
};

}  // namespace Zendra::Vantorra::Game::Screens
