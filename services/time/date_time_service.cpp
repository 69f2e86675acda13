/*
 * Starts the game's clock from the device's time, moves it on by the engine's fixed step, and
 * replaces it once if a time server answers. The query runs on a thread of its own and hands its
 * result over through a future, which the fixed tick polls without waiting.
 */
#include "services/time/date_time_service.h"

#include <cmath>
#include <ctime>
#include <thread>

#include "foundation/core/log.h"
#include "platform/assets/register_type.h"
#include "platform/core/engine.h"
#include "services/time/network_time.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(NetworkTimeSettings);

void DateTimeService::Initialize() {
  _currentUtcDateTime = SystemClock::UtcNow();
  if (_settings.Host.empty()) return;

  // Not one of the engine's workers: those are joined at exit, and a name look-up cannot be interrupted.
  std::packaged_task query([host = _settings.Host, port = _settings.Port] { return GetNetworkTime(host, port); });
  // The future has to be taken first, because the next line moves the task away.
  _correction = query.get_future();
  std::thread(std::move(query)).detach();
}

void DateTimeService::FixedTick() {
  _currentUtcDateTime += TimeSpan::FromMilliseconds(std::round(FrameTime::FixedDelta * 1000));
  // `get` leaves the future invalid, so later ticks stop here after one answer or one failure.
  if (!_correction.valid() || _correction.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  try {
    // Rethrows what the query threw; the clock then keeps its ticked device time.
    _currentUtcDateTime = _correction.get();
  } catch (const std::exception& error) {
    Log::Instance().Warning(std::string("Error on getting utc time - using local time -- Error: ") + error.what());
  }
}

DateTime DateTimeService::CurrentLocalTime() const {
  const std::time_t moment = (_currentUtcDateTime - DateTimeProvider::Epoch).Ticks() / TimeSpan::TicksPerSecond;
  std::tm local{};
  localtime_r(&moment, &local);
  // The offset belongs to this very moment, daylight saving included: two hours east of UTC adds
  // 7200 seconds.
  return _currentUtcDateTime.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace Zendra::Vantorra::Game
