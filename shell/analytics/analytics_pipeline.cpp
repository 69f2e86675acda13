/*
 * Carries events from the game's code to the controllers through two queues. The first holds them
 * until the main thread can add the player's profile; the second spreads the sending over frames,
 * unless a flush empties it. Names and keys become snake case before the first queue, and null
 * values drop out there.
 */
#include "shell/analytics/analytics_pipeline.h"

#include "commons/guards.h"
#include "foundation/core/log.h"
#include "foundation/presentation/value_presentation.h"
#include "platform/tasks/workers.h"
#include "shell/analytics/player_profile_event.h"

namespace Zendra::Vantorra::Game {

void ScheduledEventQueue::Push(ScheduledEvent event) {
  const std::lock_guard lock(_mutex);
  _events.push_back(std::move(event));
}

std::optional<ScheduledEvent> ScheduledEventQueue::Pop() {
  // The check and the removal share one lock, so two threads cannot both take the last event.
  const std::lock_guard lock(_mutex);
  if (_events.empty()) return std::nullopt;
  auto oldest = std::move(_events.front());
  _events.pop_front();
  return oldest;
}

void AnalyticsEventScheduler::Flush() {
  while (SendOldest()) {
  }
}

bool AnalyticsEventScheduler::SendOldest() {
  // The queue's lock is free again before the controller runs, so a controller may schedule
  // another event without a deadlock.
  const auto event = _queue.Pop();
  if (event) _controller.LogEvent(event->Name, event->Parameters);
  return event.has_value();
}

EventParameters EventPropertiesConverter::Convert(const Json& properties) {
  auto parameters = EventParameters::object();
  for (const auto& [name, value] : properties.items()) {
    // {"HeroLevel": 3, "Context": null} becomes {"hero_level": 3}.
    if (!value.is_null()) parameters[ToSnakeCase(name)] = value;
  }
  return parameters;
}

void PlayerProfileInjectorProxy::LogEvent(const std::string& sourceName, const EventParameters& sourceParams) {
  // Made anew for each event, so the values are those of this moment, not of the later sending.
  const auto profile = EventPropertiesConverter::Convert(ToJson(_profileEventFactory.Create()));
  auto parameters = sourceParams;
  for (const auto& [key, value] : profile.items()) {
    // Throws before anything is scheduled, so no half-filled event is queued.
    if (parameters.contains(key)) throw ArgumentException(fmt::format("The key '{}' is taken.", key), "sourceParams");
    parameters[key] = value;
  }
  _scheduler.ScheduleEventLogging(sourceName, parameters);
}

void AnalyticsAdapter::LogProperties(const std::string& name, const Json& properties) {
  // An empty name throws to the caller here, while failures after the queue end as warnings.
  _waiting.Push({ToSnakeCase(VerifyNotEmpty(name, "name")), EventPropertiesConverter::Convert(properties)});
  if (Engine::IsMainThread()) {
    // Also takes along what workers have queued, oldest first. A posted call that then finds the
    // queue empty does nothing.
    LogWaitingEvents();
  } else {
    PostToMainThread([this] { LogWaitingEvents(); });
  }
}

void AnalyticsAdapter::LogWaitingEvents() {
  while (const auto event = _waiting.Pop()) TryLogEvent(event->Name, event->Parameters);
}

void AnalyticsAdapter::TryLogEvent(const std::string& name, const EventParameters& parameters) {
  try {
    _injector.LogEvent(name, parameters);
  } catch (const std::exception& error) {
    Log::Instance().Warning(error.what());
  }
}

}  // namespace Zendra::Vantorra::Game
