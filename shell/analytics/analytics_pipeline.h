#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "platform/container/service_roles.h"
#include "services/analytics/analytics_adapter.h"
#include "shell/analytics/analytics_controllers.h"

// An event's way: adapter, profile injector, scheduler, controllers.
namespace Zendra::Vantorra::Game {

class PlayerProfileEventFactory;

struct ScheduledEvent {
  std::string Name;
  EventParameters Parameters;
};

/// First in, first out, for any thread.
class ScheduledEventQueue {
 public:
  void Push(ScheduledEvent event);
  std::optional<ScheduledEvent> Pop();

 private:
  std::mutex _mutex;
  std::deque<ScheduledEvent> _events;
};

class IAnalyticsEventScheduler {
 public:
  virtual ~IAnalyticsEventScheduler() = default;
  /// From any thread.
  virtual void ScheduleEventLogging(const std::string& eventName, const EventParameters& eventParams) = 0;
  /// Sends all that is queued now, since no frame follows the last.
  virtual void Flush() = 0;
};

/// Sends one event a frame.
class AnalyticsEventScheduler final : public IAnalyticsEventScheduler, public ITickable {
 public:
  explicit AnalyticsEventScheduler(IAnalyticsController& controller) : _controller(controller) {}

  void ScheduleEventLogging(const std::string& eventName, const EventParameters& eventParams) override {
    _queue.Push({eventName, eventParams});
  }
  void Flush() override;
  void Tick() override { SendOldest(); }

 private:
  bool SendOldest();

  IAnalyticsController& _controller;
  ScheduledEventQueue _queue;
};

namespace EventPropertiesConverter {
/// From the fields of an event record to the keys that are sent, in snake case.
EventParameters Convert(const Json& properties);
}  // namespace EventPropertiesConverter

/// Appends the player's and the device's values to each event. A key that both have is an argument error.
class PlayerProfileInjectorProxy final : public IAnalyticsController {
 public:
  PlayerProfileInjectorProxy(IAnalyticsEventScheduler& scheduler, PlayerProfileEventFactory& profileEventFactory)
      : _scheduler(scheduler), _profileEventFactory(profileEventFactory) {}

  void LogEvent(const std::string& sourceName, const EventParameters& sourceParams) override;

 private:
  IAnalyticsEventScheduler& _scheduler;
  PlayerProfileEventFactory& _profileEventFactory;
};

/// An event that cannot be completed is dropped with a warning.
class AnalyticsAdapter final : public IAnalyticsAdapter {
 public:
  AnalyticsAdapter(IAnalyticsEventScheduler& scheduler, PlayerProfileEventFactory& playerProfileEventFactory)
      : _injector(scheduler, playerProfileEventFactory) {}

 private:
  void LogProperties(const std::string& name, const Json& properties) override;
  void LogWaitingEvents();
  void TryLogEvent(const std::string& name, const EventParameters& parameters);

  PlayerProfileInjectorProxy _injector;
  /// The player's models belong to the main thread, so a worker's events wait here for it.
  ScheduledEventQueue _waiting;
};

}  // namespace Zendra::Vantorra::Game
