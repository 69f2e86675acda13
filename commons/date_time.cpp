/*
 * Converts between ticks, calendar dates, texts and seconds since Epoch, and supplies the current
 * time. Parsing runs through Scanner, whose failures travel on as -1 or an empty optional until a
 * range check or the caller rejects them; the Parse methods then throw, while TryParse returns
 * nothing. The current time comes from the first layer that has one: the thread's own value, the
 * replaceable source shared by the threads, then the system clock.
 */
#include "commons/date_time.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <utility>

#include "commons/errors.h"
#include "commons/text.h"

namespace Zendra::Commons::System {
namespace {

// Days from tick zero to Epoch. It is added or subtracted to move between tick days and the days
// of std::chrono, which count from 1970.
constexpr std::int64_t EpochDay = DateTimeProvider::Epoch.Ticks() / TimeSpan::TicksPerDay;

// MinValue stands for "not set", and setting it again returns the thread to the shared clock.
thread_local DateTime UtcNowPerThread;
// Guards ClockSource, which any thread may read or replace.
std::mutex ClockMutex;
std::shared_ptr<const SystemClock::Source> ClockSource;

std::chrono::year_month_day CalendarDate(DateTime moment) {
  return std::chrono::sys_days(std::chrono::days(moment.Ticks() / TimeSpan::TicksPerDay - EpochDay));
}

std::optional<DateTime> Midnight(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const auto date = std::chrono::year(year) / month / day;
  // Catches days that the month lacks, such as 30 April, or 29 February outside a leap year.
  if (!date.ok()) return std::nullopt;
  return DateTime::FromTicks((std::chrono::sys_days(date).time_since_epoch().count() + EpochDay) *
                             TimeSpan::TicksPerDay);
}

std::optional<TimeSpan> ClockTime(int hour, int minute, int second) {
  // Rejects the -1 of a failed Number, and also 24:00 and a leap second of 60.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  return TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second);
}

/// Reads a text from left to right.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(Trim(text)) {}

  bool AtEnd() const { return _rest.empty(); }

  // Consumes the character only on a match, so callers can try one alternative after another.
  bool Skip(char expected) {
    if (!_rest.starts_with(expected)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  /// -1 unless so many digits follow.
  int Number(std::size_t length) {
    // Nine digits at most keep the result within an int. A failure consumes nothing.
    if (length == 0 || length > 9 || DigitsAhead() < length) return -1;
    int number = 0;
    for (; length > 0; --length, _rest.remove_prefix(1)) number = number * 10 + (_rest.front() - '0');
    return number;
  }

  // find_first_not_of gives npos when only digits remain, and the minimum turns that into the
  // remaining length.
  std::size_t DigitsAhead() const { return std::min(_rest.find_first_not_of("0123456789"), _rest.size()); }

  /// "hh:mm[:ss[.fffffff]]"
  std::optional<TimeSpan> Time() {
    const int hour = Number(2);
    const int minute = Skip(':') ? Number(2) : -1;
    // Seconds may be left out, but a colon without two digits after it gives -1 and fails.
    const int second = Skip(':') ? Number(2) : 0;
    auto time = ClockTime(hour, minute, second);
    if (!time || !Skip('.')) return time;
    if (DigitsAhead() == 0) return std::nullopt;
    // The first digit is worth a tenth of a second, so ".25" adds 2,500,000 ticks. After seven
    // digits unit is 0, and further digits are read without effect.
    for (std::int64_t unit = TimeSpan::TicksPerSecond / 10; DigitsAhead() > 0; unit /= 10) {
      *time += TimeSpan::FromTicks(Number(1) * unit);
    }
    return time;
  }

  /// "Z", "+hh:mm", "-hh:mm" or nothing.
  std::optional<TimeSpan> Offset() {
    if (AtEnd() || Skip('Z')) return TimeSpan::Zero;
    const bool isBehind = Skip('-');
    if (!isBehind && !Skip('+')) return std::nullopt;
    const int hours = Number(2);
    Skip(':');
    // The colon and the minutes are optional: "+05:30", "+0530" and "+05" are all read.
    const auto offset = ClockTime(hours, AtEnd() ? 0 : Number(2), 0);
    return offset && isBehind ? -*offset : offset;
  }

 private:
  std::string_view _rest;
};

std::string ToSeconds(DateTime moment, char separator) {
  return fmt::format("{:04}-{:02}-{:02}{}{:02}:{:02}:{:02}", moment.Year(), moment.Month(), moment.Day(), separator,
                     moment.Hour(), moment.Minute(), moment.Second());
}

}  // namespace

TimeSpan TimeSpan::Parse(std::string_view text) {
  Scanner scanner(text);
  const bool isNegative = scanner.Skip('-');
  int days = 0;
  // A dot before the first colon ends a day count, as in "1.02:03:04"; in "02:03:04.5" it starts
  // the fraction. Without a dot, npos is less than nothing and days stays 0.
  if (text.find('.') < text.find(':')) {
    days = scanner.Number(scanner.DigitsAhead());
    scanner.Skip('.');
  }
  const auto time = scanner.Time();
  if (days < 0 || !time || !scanner.AtEnd()) throw FormatException(fmt::format("'{}' is not a time span.", text));
  const TimeSpan length = FromDays(days) + *time;
  // The sign covers the days as well, so "-1.06:00:00" is minus 30 hours.
  return isNegative ? -length : length;
}

std::string TimeSpan::ToString() const {
  // Formats the absolute length, so that the sign appears once in front and not in every part.
  const TimeSpan length = _ticks < 0 ? -*this : *this;
  std::string text = _ticks < 0 ? "-" : "";
  if (length.Days() > 0) text += fmt::format("{}.", length.Days());
  text += fmt::format("{:02}:{:02}:{:02}", length.Hours(), length.Minutes(), length.Seconds());
  if (const auto fraction = length._ticks % TicksPerSecond) text += fmt::format(".{:07}", fraction);
  return text;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto date = Midnight(year, month, day);
  const auto time = ClockTime(hour, minute, second);
  if (!date || !time) throw ArgumentOutOfRangeException(date ? "time" : "date");
  *this = *date + *time;
}

DateTime DateTime::Parse(std::string_view text) {
  if (const auto moment = TryParse(text)) return *moment;
  throw FormatException(fmt::format("'{}' is not a date.", text));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  Scanner scanner(text);
  const int year = scanner.Number(4);
  const int month = scanner.Skip('-') ? scanner.Number(2) : -1;
  const int day = scanner.Skip('-') ? scanner.Number(2) : -1;
  const auto date = Midnight(year, month, day);
  // A date alone means its midnight; an invalid date leaves here too, as an empty optional.
  if (!date || scanner.AtEnd()) return date;
  if (!scanner.Skip('T') && !scanner.Skip(' ')) return std::nullopt;
  const auto time = scanner.Time();
  const auto offset = scanner.Offset();
  if (!time || !offset || !scanner.AtEnd()) return std::nullopt;
  // Subtracting the offset gives UTC and may change the day: "2024-05-01T01:30+02:00" becomes
  // 23:30 on 30 April.
  return *date + (*time - *offset);
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day())); }

std::string DateTime::ToString() const {
  std::string text = ToSeconds(*this, 'T');
  if (const auto fraction = _ticks % TimeSpan::TicksPerSecond) {
    text += fmt::format(".{:07}", fraction);
    // Trims trailing zeros, so ".2500000" becomes ".25". The fraction is not zero here, so a digit
    // stays after the dot.
    text.erase(text.find_last_not_of('0') + 1);
  }
  return text + 'Z';
}

std::string DateTime::ToUniversalSortableString() const { return ToSeconds(*this, ' ') + 'Z'; }

DateTime SystemClock::UtcNow() {
  std::unique_lock lock(ClockMutex);
  // The copied pointer keeps the source alive if another thread replaces it during the call.
  // Calling it after unlocking lets a source use SystemClock itself without a deadlock.
  const auto source = ClockSource;
  lock.unlock();
  if (source) return (*source)();
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
  const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTimeProvider::Epoch + TimeSpan::FromTicks(sinceEpoch.count());
}

void SystemClock::Replace(Source source) {
  const std::lock_guard lock(ClockMutex);
  // An empty function is stored as null, which brings the system clock back.
  ClockSource = source ? std::make_shared<Source>(std::move(source)) : nullptr;
}

DateTime DateTimeProvider::UtcNow() {
  return UtcNowPerThread != DateTime::MinValue ? UtcNowPerThread : SystemClock::UtcNow();
}

void DateTimeProvider::SetUtcNow(DateTime now) { UtcNowPerThread = now; }

DateTime DateTimeProvider::FromEpoch(std::int64_t secondsSinceEpoch) {
  if (secondsSinceEpoch < 0) throw ArgumentOutOfRangeException("secondsSinceEpoch");
  return Epoch + TimeSpan::FromSeconds(1) * secondsSinceEpoch;
}

std::int64_t DateTimeProvider::ToEpoch(DateTime datetime) {
  // Integer division drops the fraction: 1.9 seconds after Epoch gives 1.
  const std::int64_t seconds = (datetime - Epoch).Ticks() / TimeSpan::TicksPerSecond;
  if (seconds < 0) throw ArgumentOutOfRangeException("datetime");
  return seconds;
}

}  // namespace Zendra::Commons::System
