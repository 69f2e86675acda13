#pragma once

#include <future>
#include <string>

#include <boost/describe.hpp>

#include "commons/date_time.h"
#include "foundation/namespaces.h"
#include "platform/assets/asset.h"
#include "platform/container/service_roles.h"

namespace Zendra::Vantorra::Game {

/// "Settings/NetworkTimeSettings". Without a host, the game keeps the device's time.
class NetworkTimeSettings final : public Asset {
 public:
  std::string Host;
  int Port = 123;

  BOOST_DESCRIBE_CLASS(NetworkTimeSettings, (Asset), (Host, Port), (), ())
};

/// The clock of the game's countdowns. It is set once and then follows the engine's fixed steps, so changing the
/// device's clock does not move it.
class DateTimeService final : public IInitializable, public IFixedTickable {
 public:
  explicit DateTimeService(const NetworkTimeSettings& settings) : _settings(settings) {}

  void Initialize() override;
  void FixedTick() override;

  DateTime CurrentUtcTime() const { return _currentUtcDateTime; }
  /// What a wall clock in the device's time zone shows.
  DateTime CurrentLocalTime() const;

 private:
  const NetworkTimeSettings& _settings;
  DateTime _currentUtcDateTime = SystemClock::UtcNow();
  std::future<DateTime> _correction;
};

}  // namespace Zendra::Vantorra::Game
