#pragma once

#include <cstdint>
#include <string>

#include <boost/describe.hpp>

#include "services/analytics/analytics_loggers.h"

namespace Zendra::Vantorra {
struct Gacha;
}

// The events that the start-up and the screens make themselves and hand to `IAnalyticsAdapter::LogEvent`.
namespace Zendra::Vantorra::Game {

struct AppStartEvent {
  int LoginAttempt = 0;
  std::int64_t LoginTimeTaken = 0;
};
BOOST_DESCRIBE_STRUCT(AppStartEvent, (), (LoginAttempt, LoginTimeTaken))

struct AppStartEventFactory {
  static AppStartEvent Create();
};

struct AutoPlayToggleEvent {
  std::string LevelId;
  std::string LevelType;
  bool Value = false;
};
BOOST_DESCRIBE_STRUCT(AutoPlayToggleEvent, (), (LevelId, LevelType, Value))

struct AutoPlayToggleEventFactory {
  static AutoPlayToggleEvent Create();
};

struct ChestOpenedEvent {
  std::string Id;
  AnalyticsEventSource Source = AnalyticsEventSource::None;
  std::string Type;
};
BOOST_DESCRIBE_STRUCT(ChestOpenedEvent, (), (Id, Source, Type))

struct ChestOpenedEventFactory {
  static ChestOpenedEvent Create(const Gacha& blueprint, AnalyticsEventSource source);
};

struct MerchantShopVisitedEvent {};
BOOST_DESCRIBE_STRUCT(MerchantShopVisitedEvent, (), ())

struct MerchantShopVisitedEventFactory {
  static MerchantShopVisitedEvent Create() { return {}; }
};

struct PlayerStateChangedEvent {
  int Id = 0;
  std::string Details;
};
BOOST_DESCRIBE_STRUCT(PlayerStateChangedEvent, (), (Id, Details))

struct PlayerStateChangedFactory {
  static PlayerStateChangedEvent Create(int level, AnalyticsEventSource analyticsEventSource);
};

}  // namespace Zendra::Vantorra::Game
