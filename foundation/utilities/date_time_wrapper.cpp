/*
 * Turns a moment into settings text when it is constructed, and parses the text back into a moment
 * after reading.
 */
#include "foundation/utilities/date_time_wrapper.h"

#include <fmt/format.h>

#include "commons/text.h"
#include "platform/assets/data.h"

namespace Zendra::Vantorra::Game {

void Read(const Data& data, DateTimeWrapper& value) {
  Read(data, value._dateTimeString);
  value.OnAfterLoad();
}

void DateTimeWrapper::OnBeforeSave() {
  _dateTimeString = fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", _dateTime.Month(), _dateTime.Day(),
                                _dateTime.Year(), _dateTime.Hour(), _dateTime.Minute(), _dateTime.Second());
}

void DateTimeWrapper::OnAfterLoad() {
  std::string text(Trim(_dateTimeString));
  // Month-first text is reordered for the parser: "1/2/2024 03:04:05" becomes "2024-01-02
  // 03:04:05". Text of another shape goes to the parser as it is.
  if (const auto date = Split(text, '/'); date.size() == 3 && date[2].size() >= 4) {
    text = fmt::format("{}-{:0>2}-{:0>2}{}", date[2].substr(0, 4), date[0], date[1], date[2].substr(4));
  }
  _dateTime = DateTime::TryParse(text).value_or(_dateTime);
}

}  // namespace Zendra::Vantorra::Game
