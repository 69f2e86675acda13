/*
 * Checks a fixed-point number that keeps 32 fraction bits in a 64-bit raw value, so that one is
 * raw 2^32. Arithmetic is compared with 128-bit integers over random samples, the rest with single
 * values worked out beforehand. Operators, conversions and text each round and treat the bounds in
 * their own way, so many tests name the exact raw result.
 */
#include "commons/math/fixed_point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace Zendra::Commons::System {
namespace {

using Wide = __int128;

constexpr FixedPoint Max = FixedPoint::MaxValue, Min = FixedPoint::MinValue;

FixedPoint Raw(std::int64_t raw) { return FixedPoint::FromRawUnchecked(raw); }
FixedPoint Number(const char* text) { return FixedPoint::Parse(text); }
std::int64_t Clamp(Wide raw) {
  return static_cast<std::int64_t>(std::clamp<Wide>(raw, Min.RawValue(), Max.RawValue()));
}

/// Values of every order of magnitude, of both signs.
std::vector<FixedPoint> Samples() {
  std::mt19937_64 engine(1);
  std::vector<FixedPoint> samples{Max, Min, FixedPoint::One, FixedPoint::Ten, Raw(1), Raw(-1)};
  while (samples.size() < 400) {
    const auto bits = static_cast<std::int64_t>(engine());
    // The shift of 4 to 61 bits spreads the sizes and keeps raw values within 2^59, inside the
    // bounds. A zero is dropped, since the samples also serve as divisors.
    if (const std::int64_t raw = bits >> (4 + engine() % 58)) samples.push_back(Raw(raw));
  }
  return samples;
}

TEST(FixedPoint, ArithmeticAgreesWithWideIntegers) {
  const auto samples = Samples();
  for (const FixedPoint x : samples) {
    for (const FixedPoint y : samples) {
      const Wide a = x.RawValue(), b = y.RawValue();
      // Doubling the dividend leaves one extra bit for rounding: adding 1 and halving gives the
      // nearest quotient, halves away from zero. Raw 1 divided by two is 2^33 / 2^33 = 1, then (1
      // + 1) / 2 = 1.
      const Wide nearest = ((a < 0 ? -a : a) * (Wide{1} << 33) / (b < 0 ? -b : b) + 1) / 2;
      ASSERT_EQ((x / y).RawValue(), Clamp((a < 0) == (b < 0) ? nearest : -nearest));
      // The product is cut to 64 bits before it is clamped, so a large one can wrap round to
      // either sign.
      ASSERT_EQ((x * y).RawValue(), Clamp(static_cast<std::int64_t>(a * b >> 32)));
      ASSERT_EQ((x + y).RawValue(), Clamp(a + b));
      ASSERT_EQ((x - y).RawValue(), Clamp(a - b));
    }
    if (x < FixedPoint::Zero) continue;
    const Wide root = Sqrt(x).RawValue(), square = Wide{x.RawValue()} << 32;
    // Holds just when the root is rounded to the nearest integer, as (root - 1/2)^2 is root^2 -
    // root + 1/4.
    ASSERT_TRUE(root * root - root < square && square <= root * root + root) << x.RawValue();
  }
}

TEST(FixedPoint, KeepsItsOdditiesAtTheBounds) {
  EXPECT_EQ(Max * FixedPoint(11), Min);
  // A hundred times the raw maximum lies 80 below five times 2^64, so the low 64 bits are -80.
  EXPECT_EQ(Max * FixedPoint(100), Raw(-80));
  EXPECT_EQ(SafeMul(Max, FixedPoint(11)), Max);
  EXPECT_EQ(SafeMul(Max, FixedPoint(-100)), Min);
  EXPECT_EQ(SafeMul(Number("-1.5"), Number("2.5")), Number("-3.75"));
  EXPECT_EQ(Abs(Min), Min);
  EXPECT_EQ(Floor(Min), Min);
  // The constructor from int does not clamp, while `FromLong` does.
  EXPECT_GT(FixedPoint(300'000'000), Max);
  EXPECT_EQ(FixedPoint::FromLong(300'000'000), Max);
  EXPECT_THROW(FixedPoint::FromRaw(Max.RawValue() + 1), OverflowException);

  const FixedPoint lowest(std::numeric_limits<int>::min());
  // The raw value of `lowest` is -2^63, and in C++ that number modulo -1 is undefined, so this
  // pair needs a case of its own.
  EXPECT_EQ(BitwiseMod(lowest, Raw(-1)), FixedPoint::Zero);
  EXPECT_EQ(SafeAdd(lowest, lowest), Min);
  EXPECT_EQ(lowest / -FixedPoint::One, Max);
}

TEST(FixedPoint, EachOperationRoundsInItsOwnWay) {
  struct Case {
    const char* Value;
    int Floor, Ceiling, Round;
  };
  // `Round` takes halves to the even neighbour: 2.5 to 2, 3.5 to 4. `ToLong` rounds down, so -2.5
  // gives -3.
  for (const Case c : {Case{"2.5", 2, 3, 2},
                       {"3.5", 3, 4, 4},
                       {"-2.5", -3, -2, -2},
                       {"-1.25", -2, -1, -1},
                       {"2", 2, 2, 2},
                       {"2.999", 2, 3, 3}}) {
    SCOPED_TRACE(c.Value);
    EXPECT_EQ(Number(c.Value).ToLong(), c.Floor);
    EXPECT_EQ(Floor(Number(c.Value)), FixedPoint(c.Floor));
    EXPECT_EQ(Ceiling(Number(c.Value)), FixedPoint(c.Ceiling));
    EXPECT_EQ(Round(Number(c.Value)), FixedPoint(c.Round));
    EXPECT_EQ(Number(c.Value).RoundTo<int>(), c.Round);
  }
  EXPECT_THROW(FixedPoint(256).RoundTo<std::uint8_t>(), OverflowException);
  EXPECT_EQ(Number("-7.5") % FixedPoint::Two, Number("-1.5"));
  // The stored 0.1 is a little too large, so it goes into one only nine times and nearly 0.1
  // remains: 4294967296 - 9 * 429496730 = 429496726.
  EXPECT_EQ(FixedPoint::One % Number("0.1"), Raw(FixedPoint::OneAsRaw % 429496730));
}

TEST(FixedPoint, FloatingPointGoesThroughTimesTen) {
  EXPECT_EQ(FixedPoint::FromDouble(0.6), Raw(2576980378));
  // The float nearest 0.1 would give raw 429496736 directly; ten times it rounds to 1, and a tenth
  // of 2^32 rounds to 429496730.
  EXPECT_EQ(FixedPoint::FromFloat(0.1f), Raw(429496730));
  EXPECT_EQ(FixedPoint::FromDouble(1e300), Max);
  EXPECT_EQ(FixedPoint::FromFloat(-std::numeric_limits<float>::infinity()), Min);
  EXPECT_EQ(FixedPoint::FromDouble(std::nan("")), FixedPoint::Zero);
  EXPECT_EQ(FixedPoint::FromDecimal(100'000'000.00000012), FixedPoint(100'000'000));
}

TEST(FixedPoint, WritesExactDecimalText) {
  EXPECT_EQ(Raw(429496730).ToFullString(), "0.1000000000931322574615478516");
  EXPECT_EQ(FixedPoint::Precision.ToFullString(), "0.0000000002328306436538696289");
  EXPECT_EQ(Min.ToFullString(), "-214748364.79999999981373548508");
  EXPECT_EQ(FixedPoint(100).ToFullString(), "100");
  EXPECT_EQ(fmt::format("{}", FixedPoint::One / FixedPoint(3)), "0.333333333256");
  // Formatting rounds halves away from zero, unlike `Round`, and a result of zero loses its sign.
  EXPECT_EQ(Number("-0.125").ToString("0.00"), "-0.13");
  EXPECT_EQ(Number("-0.001").ToString("0.0#"), "0.0");
  for (const FixedPoint x : Samples()) {
    ASSERT_EQ(FixedPoint::Parse(x.ToFullString()), x);
    ASSERT_EQ(FixedPoint::Parse(x.ToString()), x);
  }
}

TEST(FixedPoint, ParsesEveryNumberStyleAndRefusesTheRest) {
  for (const char* text : {"-1234.5", " (1,234.5) ", "1234.5-", "-¤1234.50", "-1.2345E+3", "-123450e-2",
                           "-1234.5000000000000000000000000000000000000001", "-¤ 1234.5", "1234.5 - ", "(1234.5 )"}) {
    EXPECT_EQ(FixedPoint::TryParse(text), FixedPoint(-2469) / FixedPoint::Two) << text;
  }
  EXPECT_EQ(Number("0.1"), Raw(429496730));
  EXPECT_EQ(Number("1e-2000000000"), FixedPoint::Zero);
  // Blanks may stand before a trailing sign or closing bracket, but not after a leading sign or
  // opening bracket.
  for (const char* text : {"", "abc", ".", "1.2.3", "--1", "1e", ",1", "1 2", "- 5", "+ 5", "( 5 )", "- ¤5", "(5", "5)",
                           "-5-", "1e 5", "1e+ 5", "1 e5", "\u00A05"}) {
    EXPECT_THROW(Number(text), FormatException) << text;
  }
  for (const char* text : {"1e20", "214748365", "1e2000000000"}) {
    EXPECT_THROW(Number(text), OverflowException) << text;
    EXPECT_FALSE(FixedPoint::TryParse(text));
  }
}

TEST(FixedPoint, PowersAndLogarithms) {
  EXPECT_EQ(Pow(FixedPoint::Two, FixedPoint::Ten), FixedPoint(1024));
  EXPECT_EQ(Pow2(FixedPoint(-1)), FixedPoint::Half);
  EXPECT_EQ(Pow2(FixedPoint(40)), Max);
  EXPECT_EQ(Log2(Number("0.125")), FixedPoint(-3));
  EXPECT_NEAR(Pow(Number("1.07"), Number("12.5")).ToDouble(), std::pow(1.07, 12.5), 1e-7);
  EXPECT_NEAR(Ln(FixedPoint::Ten).ToDouble(), std::log(10.0), 1e-8);

  EXPECT_THROW(FixedPoint::One / FixedPoint::Zero, DivideByZeroException);
  EXPECT_THROW(FixedPoint::One % FixedPoint::Zero, DivideByZeroException);
  EXPECT_THROW(Pow(FixedPoint::Zero, -FixedPoint::One), DivideByZeroException);
  EXPECT_THROW(Ln(FixedPoint::Zero), ArgumentOutOfRangeException);
  EXPECT_THROW(Sqrt(Raw(-1)), ArgumentOutOfRangeException);
}

TEST(FixedPoint, SummarisesSequences) {
  const std::vector values{FixedPoint(4), FixedPoint(1), FixedPoint(1), FixedPoint(4), FixedPoint(2), FixedPoint(9)};
  EXPECT_EQ(Average(values), Number("3.5"));
  // Sorted, the six are 1 1 2 4 4 9, and the median is the mean of 2 and 4.
  EXPECT_EQ(Median(values), FixedPoint(3));
  EXPECT_EQ(Median(std::span(values).first(5)), FixedPoint(2));
  EXPECT_EQ(Mode(values), FixedPoint(4));
  // The sum saturates at each step: Max + Max stays Max, and adding Min gives 0, so the order of
  // the items matters.
  EXPECT_EQ(Sum(std::vector{Max, Max, Min}), FixedPoint::Zero);
  EXPECT_THROW(Median({}), InvalidOperationException);
}

}  // namespace
}  // namespace Zendra::Commons::System
