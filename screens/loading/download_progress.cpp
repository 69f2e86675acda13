/*
 * Moves the reported bytes on a little in each frame and smooths them with the filter; the
 * download counts as complete when the smoothed value, not the report, reaches the total.
 */
#include "screens/loading/download_progress.h"

#include <fmt/format.h>

#include <cmath>

namespace Zendra::Vantorra::Game::Screens {
namespace {

/// Per second, between two reports.
constexpr float FakeBytes = 100;

double BytesToMegaBytes(double bytes) { return bytes / 1024 / 1024; }

}  // namespace

void DownloadProgress::Report(double progress, double total) {
  _downloadStarted = true;
  _previousProgress = static_cast<float>(progress);
  _total = total;
}

void DownloadProgress::Advance(float seconds) {
  if (!IsRunning()) return;
  // This growth also lets the shown value reach the total, which it would otherwise only approach
  // from below.
  _previousProgress += seconds * FakeBytes;
  _shown = static_cast<float>(_kalmanFilter.GetFilteredValue(_previousProgress));
  _downloadEnded = _total > 0 && _total <= _shown;
}

std::string DownloadProgress::Text(int decimals) const {
  if (_total <= 0 || IsComplete()) return {};
  // With one decimal, 12.34 becomes 123.4, then 123, then 12.3.
  const double scale = std::pow(10, decimals);
  return fmt::format("({}mb / {}mb)", std::nearbyint(BytesToMegaBytes(_shown) * scale) / scale,
                     std::trunc(BytesToMegaBytes(_total)));
}

}  // namespace Zendra::Vantorra::Game::Screens
