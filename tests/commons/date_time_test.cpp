/*
 * Checks reading, writing and arithmetic of dates and spans, and the two layers behind the current
 * time: a clock shared by all threads and an override for one thread. A test that replaces either
 * must reset it, or later tests would see the false time.
 */
#include "commons/date_time.h"

#include <gtest/gtest.h>

#include <future>
#include <utility>

#include "commons/errors.h"

namespace Zendra::Commons::System {
namespace {

TEST(DateTime, ReadsEveryZoneFormAndWritesUtc) {
  // An offset is subtracted: 01:00 at +02:30 is 22:30 UTC on the day before, here in the year
  // before. Text with no zone counts as UTC. Digits past the seventh decimal are cut, not rounded,
  // so the last second of 9999 does not overflow.
  const std::pair<const char*, const char*> cases[] = {
      {"0001-01-01 00:00:00Z", "0001-01-01T00:00:00Z"},
      {"2024-02-29T05:06:07.2500", "2024-02-29T05:06:07.25Z"},
      {"2021-01-01T01:00:00+02:30", "2020-12-31T22:30:00Z"},
      {"2021-01-01T23:00:00-01:00", "2021-01-02T00:00:00Z"},
      {"9999-12-31T23:59:59.999999999Z", "9999-12-31T23:59:59.9999999Z"},
      {"2021-03-04", "2021-03-04T00:00:00Z"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::Parse(text).ToString(), expected);
  for (const char* text :
       {"", "2023-02-29", "2021-03-04T24:00:00", "2021-03-04T05", "2021-03-04T05:06:07Zx", "21-3-4"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
  EXPECT_EQ(DateTime(2021, 3, 4, 5, 6, 7).AddSeconds(0.9).ToUniversalSortableString(), "2021-03-04 05:06:07Z");
  EXPECT_EQ(DateTime(2021, 3, 4, 23).DayOfWeek(), DayOfWeek::Thursday);
}

TEST(DateTime, ArithmeticSaturates) {
  EXPECT_EQ(DateTime(2020, 1, 1).AddHours(4294967295u), DateTime::MaxValue);
  EXPECT_EQ(DateTime::MinValue - TimeSpan::FromDays(1), DateTime::MinValue);
  // The first span already saturates at the maximum, and adding a day leaves it there.
  EXPECT_EQ(TimeSpan::FromDays(1e300) + TimeSpan::FromDays(1), TimeSpan::MaxValue);
}

TEST(TimeSpan, TextGoesBothWays) {
  for (const char* text : {"00:05:00", "-3.04:05:06.5000000", "00:00:00.0000001"}) {
    EXPECT_EQ(TimeSpan::Parse(text).ToString(), text);
  }
  EXPECT_EQ(TimeSpan::Parse("1.01:30:00"), TimeSpan::FromHours(25.5));
  EXPECT_THROW(TimeSpan::Parse("5"), FormatException);
}

TEST(DateTimeProvider, TheClockServesAllThreadsAndAnOverrideOnlyOne) {
  const DateTime shared(2030, 1, 1), own(2031, 1, 1);
  SystemClock::Replace([=] { return shared; });
  DateTimeProvider::SetUtcNow(own);
  EXPECT_EQ(DateTimeProvider::UtcNow(), own);
  // The async call runs on a thread of its own, where the override is not seen.
  EXPECT_EQ(std::async(std::launch::async, DateTimeProvider::UtcNow).get(), shared);
  DateTimeProvider::Reset();
  EXPECT_EQ(DateTimeProvider::UtcNow(), shared);
  SystemClock::Reset();
  EXPECT_NEAR(DateTimeProvider::ToEpoch(DateTimeProvider::UtcNow()), std::time(nullptr), 60);
}

TEST(DateTimeProvider, EpochSecondsAreTruncatedAndNeverNegative) {
  EXPECT_EQ(DateTimeProvider::FromEpoch(1'000'000'000), DateTime(2001, 9, 9, 1, 46, 40));
  // Half a second before the epoch is cut towards zero and passes; a whole second does not.
  EXPECT_EQ(DateTimeProvider::ToEpoch(DateTimeProvider::Epoch.AddSeconds(-0.5)), 0);
  EXPECT_THROW(DateTimeProvider::ToEpoch(DateTimeProvider::Epoch.AddSeconds(-1)), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTimeProvider::FromEpoch(-1), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Zendra::Commons::System
