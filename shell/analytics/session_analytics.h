#pragma once

#include <boost/describe.hpp>

#include "commons/event.h"
#include "platform/container/injected.h"
#include "platform/scene/component.h"
#include "services/analytics/analytics_loggers.h"

namespace Zendra::Vantorra::Game {

class IAnalyticsAdapter;
class IAnalyticsEventScheduler;

struct SessionEvent {};
BOOST_DESCRIBE_STRUCT(SessionEvent, (), ())

class SessionAnalytics final : public ISessionAnalytics {
 public:
  explicit SessionAnalytics(IAnalyticsAdapter& adapter) : _adapter(adapter) {}

  void LogSessionStarted() override;
  void LogSessionEnded() override;

 private:
  IAnalyticsAdapter& _adapter;
};

/// A session ends when the application is paused or quits, and another starts when it is resumed.
class SessionAnalyticsController final : public Component {
 private:
  void OnWake() override;
  void OnApplicationPause(bool isPaused);
  void OnApplicationQuit();

  Injected<ISessionAnalytics> _sessionAnalytics;
  Injected<IAnalyticsEventScheduler> _scheduler;
  Subscription _pause;
  Subscription _quit;
};

}  // namespace Zendra::Vantorra::Game
