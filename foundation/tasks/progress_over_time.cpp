/*
 * Adds each frame's share of the time and reports the sum, capped at 1; a time of zero or less
 * gives a single report of 1.
 */
#include "foundation/tasks/progress_over_time.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game {

Routine ProgressOverTime(float seconds, std::function<void(float)> report) {
  for (float progress = 0; progress < 1;) {
    progress = seconds > 0 ? std::min(progress + Time().Delta / seconds, 1.0f) : 1;
    report(progress);
    co_await NextFrame();
  }
}

}  // namespace Zendra::Vantorra::Game
