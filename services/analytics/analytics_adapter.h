#pragma once

#include <string>

#include "commons/json/json.h"
#include "commons/text.h"
#include "commons/type_name.h"
#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

/// Takes analytics events, from any thread. An event is a described record, whose fields are its values.
class IAnalyticsAdapter {
 public:
  virtual ~IAnalyticsAdapter() = default;

  /// Under the name of its type, without the word "Event".
  template <class T>
  void LogEvent(const T& analyticsEvent) {
    LogEvent(ReplaceAll(GetShortName(typeid(T)), "Event", ""), analyticsEvent);
  }

  template <class T>
  void LogEvent(const std::string& name, const T& analyticsEvent) {
    LogProperties(name, ToJson(analyticsEvent));
  }

 protected:
  /// The record's fields in order, without the absent ones and with enumerations by name.
  virtual void LogProperties(const std::string& name, const Json& properties) = 0;
};

}  // namespace Zendra::Vantorra::Game
