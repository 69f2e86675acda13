#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

/// A length of time in ticks of 100 ns. Results that do not fit saturate.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  static const TimeSpan Zero, MinValue, MaxValue;

  constexpr TimeSpan() = default;

  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  static constexpr TimeSpan FromMilliseconds(double count) { return FromUnits(count, TicksPerMillisecond); }
  static constexpr TimeSpan FromSeconds(double count) { return FromUnits(count, TicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double count) { return FromUnits(count, TicksPerMinute); }
  static constexpr TimeSpan FromHours(double count) { return FromUnits(count, TicksPerHour); }
  static constexpr TimeSpan FromDays(double count) { return FromUnits(count, TicksPerDay); }
  /// Reads the form of `ToString`.
  static TimeSpan Parse(std::string_view text);

  constexpr std::int64_t Ticks() const { return _ticks; }
  constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }
  constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

  /// "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;

  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(Wide{a._ticks} + b._ticks); }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(Wide{a._ticks} - b._ticks); }
  friend constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan(-Wide{a._ticks}); }
  friend constexpr TimeSpan operator*(TimeSpan a, std::int64_t times) { return TimeSpan(Wide{a._ticks} * times); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

 private:
  using Wide = __int128;
  using Limits = std::numeric_limits<std::int64_t>;

  constexpr explicit TimeSpan(Wide ticks)
      : _ticks(static_cast<std::int64_t>(std::clamp<Wide>(ticks, Limits::min(), Limits::max()))) {}

  static constexpr TimeSpan FromUnits(double count, std::int64_t unit) {
    if (count != count) return {};
    count = std::clamp(count, -1e18, 1e18);
    // Whole units are multiplied as integers, because a double cannot hold every count of ticks.
    const auto whole = static_cast<std::int64_t>(count);
    const double rest = (count - static_cast<double>(whole)) * static_cast<double>(unit);
    return TimeSpan(Wide{whole} * unit + static_cast<std::int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
  }

  std::int64_t _ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{};
inline constexpr TimeSpan TimeSpan::MinValue = FromTicks(Limits::min());
inline constexpr TimeSpan TimeSpan::MaxValue = FromTicks(Limits::max());

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment in UTC, in ticks of 100 ns from the year 1 to the year 9999. Results beyond that saturate.
class DateTime {
 public:
  static const DateTime MinValue, MaxValue;

  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime FromTicks(std::int64_t ticks) {
    DateTime moment;
    moment._ticks = std::clamp<std::int64_t>(ticks, 0, 3'155'378'975'999'999'999);
    return moment;
  }
  /// Reads ISO 8601, with "T" or a blank, and with "Z", an offset or neither.
  static DateTime Parse(std::string_view text);
  static std::optional<DateTime> TryParse(std::string_view text);

  constexpr std::int64_t Ticks() const { return _ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr System::DayOfWeek DayOfWeek() const {
    return static_cast<System::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
  }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
  /// The midnight at which this day began.
  constexpr DateTime Date() const { return *this - TimeOfDay(); }

  constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

  /// "2021-03-04T05:06:07.25Z"
  std::string ToString() const;
  /// "2021-03-04 05:06:07Z"
  std::string ToUniversalSortableString() const;

  friend constexpr DateTime operator+(DateTime moment, TimeSpan span) {
    return FromTicks((TimeSpan::FromTicks(moment._ticks) + span).Ticks());
  }
  friend constexpr DateTime operator-(DateTime moment, TimeSpan span) { return moment + -span; }
  friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan::FromTicks(a._ticks - b._ticks); }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  friend constexpr auto operator<=>(DateTime, DateTime) = default;

 private:
  std::int64_t _ticks = 0;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue = FromTicks(TimeSpan::MaxValue.Ticks());

/// The one source of the time of day for the whole process.
class SystemClock {
 public:
  using Source = std::function<DateTime()>;

  static DateTime UtcNow();
  /// Every thread reads `source` from now on, so it must be safe to call from all of them.
  static void Replace(Source source);
  /// Returns to the machine's clock.
  static void Reset() { Replace(nullptr); }
};

/// The system clock, unless the calling thread has fixed a moment of its own.
class DateTimeProvider {
 public:
  static constexpr DateTime Epoch = DateTime::FromTicks(621'355'968'000'000'000);

  static DateTime UtcNow();
  /// `DateTime::MinValue` means no override.
  static void SetUtcNow(DateTime now);
  static void Reset() { SetUtcNow(DateTime::MinValue); }

  static DateTime FromEpoch(std::int64_t secondsSinceEpoch);
  static std::int64_t ToEpoch(DateTime datetime);
};

}  // namespace Zendra::Commons::System

template <>
struct fmt::formatter<Zendra::Commons::System::DateTime> : formatter<string_view> {
  auto format(Zendra::Commons::System::DateTime moment, format_context& context) const {
    return formatter<string_view>::format(moment.ToString(), context);
  }
};

template <>
struct fmt::formatter<Zendra::Commons::System::TimeSpan> : formatter<string_view> {
  auto format(Zendra::Commons::System::TimeSpan span, format_context& context) const {
    return formatter<string_view>::format(span.ToString(), context);
  }
};
