#pragma once

#include <string>

#include "commons/date_time.h"
#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Platform {
class Data;
}

namespace Zendra::Vantorra::Game {

/// A moment as settings hold it: "12/31/2024 23:59:00".
class DateTimeWrapper {
 public:
  DateTimeWrapper() : DateTimeWrapper(SystemClock::UtcNow()) {}
  DateTimeWrapper(DateTime dateTime) : _dateTime(dateTime) { OnBeforeSave(); }

  operator DateTime() const { return _dateTime; }
  const std::string& ToString() const { return _dateTimeString; }

  /// A text that is no date leaves the moment as it was.
  friend void Read(const Data& data, DateTimeWrapper& value);

 private:
  void OnBeforeSave();
  void OnAfterLoad();

  std::string _dateTimeString;
  DateTime _dateTime;
};

}  // namespace Zendra::Vantorra::Game
