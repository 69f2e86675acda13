/*
 * Delivers finished events to their receivers. The composite calls its controllers in list order;
 * one passes the event to the cloud analytics, another to a social adapter, which appends it to a
 * file. Both ways flatten the values to text with the same helpers, so a value reads alike in
 * either place.
 */
#include "shell/analytics/analytics_controllers.h"

#include <map>

#include "commons/guards.h"
#include "foundation/core/application.h"
#include "foundation/core/log.h"
#include "services/cloud/telvane_service.h"

namespace Zendra::Vantorra::Game {
namespace {

// Strings are returned as they are, because dumping them would add quotes. Flags become "True" or
// "False", and the rest its JSON text, so 12 gives "12".
std::string AsText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  return DumpJson(value);
}

// The map sorts by key, so the order of declaration ends here.
std::map<std::string, std::string> AsTexts(const EventParameters& parameters) {
  std::map<std::string, std::string> texts;
  for (const auto& [key, value] : parameters.items()) texts[key] = AsText(value);
  return texts;
}

}  // namespace

void CompositeAnalyticsController::LogEvent(const std::string& sourceName, const EventParameters& sourceParams) {
  // Stands outside the `try`, so an empty name throws to the caller before a controller is
  // reached.
  VerifyNotEmpty(sourceName, "sourceName");
  for (const auto& controller : _controllers) {
    try {
      controller->LogEvent(sourceName, sourceParams);
    } catch (const std::exception& error) {
      Log::Instance().Error(error);
    }
  }
}

void TelvaneAnalyticsController::LogEvent(const std::string& sourceName, const EventParameters& sourceParams) {
  if (auto* analytics = _telvaneService.TelvaneAnalytics()) analytics->Log(sourceName, AsTexts(sourceParams));
}

SocialAdapter::SocialAdapter() : _file(PersistentDataFolder() / "social_events.jsonl") {}

void SocialAdapter::Init(std::function<void()> onInitComplete) {
  // Must be set before the callback, which asks `IsInitialized` to choose between activation and a
  // warning.
  _isInitialized = true;
  onInitComplete();
}

void SocialAdapter::LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                                const EventParameters& eventParams) {
  auto texts = AsTexts(eventParams);
  // Added last, so it replaces an event's own "value_to_sum".
  if (valueToSum) texts["value_to_sum"] = AsText(*valueToSum);
  _file.Log(eventName, texts);
}

SocialAnalyticsController::SocialAnalyticsController(std::shared_ptr<ISocialAdapter> adapter)
    : _adapter(std::move(adapter)) {
  // The callback holds a plain pointer and does not keep the adapter alive, so it may only run
  // while the adapter exists.
  const auto activate = [network = _adapter.get()] {
    if (network->IsInitialized()) {
      network->ActivateApp();
    } else {
      Log::Instance().Warning("The social network's SDK did not initialise.");
    }
  };
  if (_adapter->IsInitialized()) {
    activate();
  } else {
    // `SocialAdapter` calls back at once, so "app_activated" is logged before this constructor
    // returns.
    _adapter->Init(activate);
  }
}

}  // namespace Zendra::Vantorra::Game
