/*
 * Converts and calculates with signed numbers stored as 64-bit counts of 2^-32. Text goes through
 * `Decimal`, floats are scaled directly, and both arrive at tenths of a raw unit that `operator/`
 * rounds. The `Safe` functions and `operator/` saturate at the bounds, while text too large to
 * convert throws. `Pow` is built from `Log2`, `SafeMul` and `Pow2`, and `Average` from `Sum`, so a
 * changed rounding in one reaches the others.
 */
#include "commons/math/fixed_point.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "commons/math/decimal.h"

namespace Zendra::Commons::System {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

constexpr std::uint64_t FractionMask = 0xFFFFFFFF;

std::uint64_t Magnitude(std::int64_t raw) {
  // Subtracts as unsigned, so the lowest 64-bit value gives 2^63 without overflow.
  return raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
}

FixedPoint Bound(bool isPositive) { return isPositive ? FixedPoint::MaxValue : FixedPoint::MinValue; }

// Every conversion takes one decimal digit more than it needs, and lets the division round it away.
FixedPoint FromTenthsOfRaw(std::int64_t tenths) { return FixedPoint::FromRawUnchecked(tenths) / FixedPoint::Ten; }

template <class Real>
FixedPoint FromReal(Real value) {
  const Real raw = value * Real{FixedPoint::OneAsRaw};
  const Real tenths = raw * Real{10};
  if (std::isnan(tenths)) return FixedPoint::Zero;
  // Infinities end here too, and the cast below is defined only for what passes.
  if (std::abs(tenths) >= Real{0x1p63}) return Bound(tenths > 0);
  return FromTenthsOfRaw(static_cast<std::int64_t>(tenths));
}

Decimal ToDecimal(FixedPoint value) {
  return Decimal::FromBinaryFraction(value.RawValue() < 0, Magnitude(value.RawValue()));
}

FixedPoint ToFixedPoint(const Decimal& value) {
  const Decimal::Digits tenths = value.Times(FixedPoint::OneAsRaw).Times(10).WholePart();
  if (tenths > Magnitude(value.IsNegative ? Limits::min() : Limits::max())) {
    throw OverflowException("Value was either too large or too small for an Int64.");
  }
  return FromTenthsOfRaw(static_cast<std::int64_t>(value.IsNegative ? 0 - tenths : tenths));
}

/// The wrapping sum; `overflow` is raised when the three signs, taken together, are odd.
std::int64_t AddOverflowHelper(std::int64_t x, std::int64_t y, bool& overflow) {
  const auto sum = static_cast<std::int64_t>(static_cast<std::uint64_t>(x) + static_cast<std::uint64_t>(y));
  // -1 + 2 raises the flag too, although nothing overflows, so `SafeMul` heeds it only when the
  // signs agree and `x` is above zero.
  overflow |= (x ^ y ^ sum) < 0;
  return sum;
}

// Finds one binary digit of the root for each power of four from `bit` down, and leaves the
// remainder in `num`, so that a second call can go on from there.
void FindRootDigits(std::uint64_t& num, std::uint64_t& result, std::uint64_t bit) {
  for (; bit != 0; bit >>= 2) {
    if (num >= result + bit) {
      num -= result + bit;
      result = (result >> 1) + bit;
    } else {
      result >>= 1;
    }
  }
}

void VerifyNotEmpty(std::span<const FixedPoint> source) {
  if (source.empty()) throw InvalidOperationException("Sequence contains no elements");
}

}  // namespace

FixedPoint FixedPoint::FromRaw(std::int64_t raw) {
  if (raw > MaxAsRaw || raw < -MaxAsRaw) {
    throw OverflowException(fmt::format("Value {0} was either too large or too small for an {1}.", raw, "FixedPoint"));
  }
  return FromRawUnchecked(raw);
}

FixedPoint FixedPoint::FromFloat(float value) { return FromReal(value); }
FixedPoint FixedPoint::FromDouble(double value) { return FromReal(value); }

FixedPoint FixedPoint::FromDecimal(double value) {
  if (!std::isfinite(value)) throw OverflowException("Value was either too large or too small for a Decimal.");
  // 0.1 + 0.2 as a double is 0.30000000000000004 and is printed as 3.00000000000000e-01, so it
  // becomes exactly what "0.3" parses to.
  return Parse(fmt::format("{:.14e}", value));
}

FixedPoint FixedPoint::Parse(std::string_view text) { return ToFixedPoint(Decimal::Parse(text)); }

std::optional<FixedPoint> FixedPoint::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

std::string FixedPoint::ToString(std::string_view format) const {
  if (format.empty()) return ToFullString();
  if (format.find_first_not_of("0#.") != std::string_view::npos) throw FormatException("Format specifier was invalid.");
  const std::size_t point = std::min(format.find('.'), format.size());
  const std::string_view whole = format.substr(0, point), places = format.substr(std::min(point + 1, format.size()));
  const auto zeros = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
  return ToDecimal(*this).ToString(zeros(whole), zeros(places), static_cast<int>(places.size()));
}

std::string FixedPoint::ToFullString() const {
  const Decimal value = ToDecimal(*this);
  return value.ToString(1, 0, value.Scale);
}

FixedPoint operator/(FixedPoint x, FixedPoint y) {
  if (y._raw == 0) throw DivideByZeroException();
  const bool isPositive = (x._raw ^ y._raw) >= 0;
  std::uint64_t remainder = Magnitude(x._raw), divisor = Magnitude(y._raw), quotient = 0;
  // The quotient gets one bit more than the result, for the rounding.
  int position = FixedPoint::FractionalPlaces + 1;
  // Each factor of 16 taken out of the divisor stands for four quotient bits, which shortens the
  // division without changing its result.
  for (; divisor % 16 == 0 && position >= 4; position -= 4) divisor /= 16;
  for (; remainder != 0 && position >= 0; --position) {
    const int shift = std::min(std::countl_zero(remainder), position);
    remainder <<= shift;
    position -= shift;
    const std::uint64_t digits = remainder / divisor;
    if (std::countl_zero(digits) < position) return Bound(isPositive);
    quotient += digits << position;
    remainder = remainder % divisor << 1;
  }
  // Halves the quotient rounding up, without an addition that could overflow: 5 gives 2 + 1 = 3.
  // The sign comes later, so halves go away from zero on both sides.
  const auto magnitude = static_cast<std::int64_t>(std::min<std::uint64_t>(quotient / 2 + quotient % 2, Limits::max()));
  return FixedPoint::FromRawClamped(isPositive ? magnitude : -magnitude);
}

FixedPoint operator%(FixedPoint x, FixedPoint y) { return ToFixedPoint(ToDecimal(x).Remainder(ToDecimal(y))); }

FixedPoint Ceiling(FixedPoint value) {
  return (value.RawValue() & FractionMask) == 0 ? value : SafeAdd(Floor(value), FixedPoint::One);
}

FixedPoint Round(FixedPoint value) {
  const std::int64_t fraction = value.RawValue() & FractionMask, half = FixedPoint::Half.RawValue();
  const FixedPoint floor = Floor(value);
  // An odd negative floor leaves -1 here, hence the test against 0: -2.5 has floor -3 and goes to
  // -2.
  const bool roundsUp = fraction > half || (fraction == half && floor.ToLong() % 2 != 0);
  return roundsUp ? SafeAdd(floor, FixedPoint::One) : floor;
}

FixedPoint SafeAdd(FixedPoint x, FixedPoint y) {
  std::int64_t sum = 0;
  // Only operands of the same sign overflow 64 bits, so the sign of `x` tells the side.
  if (__builtin_add_overflow(x.RawValue(), y.RawValue(), &sum)) return Bound(x.RawValue() > 0);
  return FixedPoint::FromRawClamped(sum);
}

FixedPoint SafeSub(FixedPoint x, FixedPoint y) {
  std::int64_t difference = 0;
  // Here 0 counts as positive, since 0 minus the lowest 64-bit value overflows upwards.
  if (__builtin_sub_overflow(x.RawValue(), y.RawValue(), &difference)) return Bound(x.RawValue() >= 0);
  return FixedPoint::FromRawClamped(difference);
}

// Adds the four products of the 32-bit halves: 1.5 times 2.5 is 0.25 + 1 + 0.5 + 2 = 3.75. The
// checks after the sum look for wrapping, because a wrapped sum can pass for a plausible result.
FixedPoint SafeMul(FixedPoint x, FixedPoint y) {
  const std::uint64_t xLow = x.RawValue() & FractionMask, yLow = y.RawValue() & FractionMask;
  const std::int64_t xHigh = x.ToLong(), yHigh = y.ToLong(), highs = xHigh * yHigh;

  bool overflow = false;
  auto sum = static_cast<std::int64_t>(xLow * yLow >> FixedPoint::FractionalPlaces);
  sum = AddOverflowHelper(sum, static_cast<std::int64_t>(xLow) * yHigh, overflow);
  sum = AddOverflowHelper(sum, xHigh * static_cast<std::int64_t>(yLow), overflow);
  sum = AddOverflowHelper(sum, highs << FixedPoint::FractionalPlaces, overflow);

  const bool signsAgree = (x.RawValue() ^ y.RawValue()) >= 0;
  if (signsAgree ? sum < 0 || (overflow && x > FixedPoint::Zero) : sum > 0) return Bound(signsAgree);
  // The upper half must be plain sign extension. 65536 times 65536 gives a sum of 0, and only the
  // carry of 1 shows that it did not fit.
  if (const std::int64_t carry = highs >> FixedPoint::FractionalPlaces; carry != 0 && carry != -1) {
    return Bound(signsAgree);
  }
  const FixedPoint smaller = FixedPoint::Min(x, y), larger = FixedPoint::Max(x, y);
  // With opposite signs and both magnitudes above one, the product lies below the smaller factor,
  // as -2 times 1.5 is -3; a sum above it has wrapped.
  if (smaller < -FixedPoint::One && larger > FixedPoint::One && sum > smaller.RawValue()) return FixedPoint::MinValue;
  return FixedPoint::FromRawClamped(sum);
}

FixedPoint BitwiseMod(FixedPoint x, FixedPoint y) {
  if (y == FixedPoint::Zero) return x;
  // The lowest 64-bit value % -1 is undefined in C++, and a remainder by -1 is 0 anyway.
  return y.RawValue() == -1 ? FixedPoint::Zero : FixedPoint::FromRawClamped(x.RawValue() % y.RawValue());
}

FixedPoint Pow(FixedPoint b, FixedPoint exp) {
  // Comes first, so a zero or negative base with exponent 0 gives 1; with another exponent a
  // negative base throws in `Log2`.
  if (b == FixedPoint::One || exp == FixedPoint::Zero) return FixedPoint::One;
  if (b != FixedPoint::Zero) return Pow2(SafeMul(exp, Log2(b)));
  if (exp < FixedPoint::Zero) throw DivideByZeroException();
  return FixedPoint::Zero;
}

FixedPoint Pow2(FixedPoint x) {
  const bool isNegative = x < FixedPoint::Zero;
  if (isNegative) x = -x;
  FixedPoint result = FixedPoint::One;
  if (x >= FixedPoint::Log2Max) {
    result = FixedPoint::MaxValue;
  } else {
    const FixedPoint fraction = FixedPoint::FromRawUnchecked(x.RawValue() & FractionMask);
    FixedPoint term = FixedPoint::One;
    // Sums the series of e^(fraction * ln 2), each term made from the one before, until a term
    // rounds to zero.
    for (int n = 1; term != FixedPoint::Zero; ++n) {
      term = fraction * term * FixedPoint::Ln2 / FixedPoint(n);
      result += term;
    }
    // A sum below 2 has a raw value under 2^33, so a shift of at most 30 stays within 64 bits;
    // from 2^28 on the result is clamped to `MaxValue`.
    result = FixedPoint::FromRawClamped(result.RawValue() << x.ToLong());
  }
  return isNegative ? FixedPoint::One / result : result;
}

FixedPoint Log2(FixedPoint x) {
  if (x <= FixedPoint::Zero) throw ArgumentOutOfRangeException("x", "Non-positive value passed to Ln");
  std::int64_t raw = x.RawValue(), y = 0;
  for (; raw < FixedPoint::OneAsRaw; raw <<= 1) y -= FixedPoint::OneAsRaw;
  for (; raw >= 2 * FixedPoint::OneAsRaw; raw >>= 1) y += FixedPoint::OneAsRaw;
  FixedPoint z = FixedPoint::FromRawUnchecked(raw);
  for (std::int64_t bit = FixedPoint::Half.RawValue(); bit != 0; bit >>= 1) {
    // Squaring doubles the logarithm, so reaching 2 means that the next fraction bit is 1. For 3,
    // `z` starts at 1.5 and its square is 2.25, which adds 0.5 to the whole part 1.
    z *= z;
    if (z >= FixedPoint::Two) {
      z = FixedPoint::FromRawUnchecked(z.RawValue() >> 1);
      y += bit;
    }
  }
  return FixedPoint::FromRawClamped(y);
}

FixedPoint Ln(FixedPoint x) { return Log2(x) * FixedPoint::Ln2; }

FixedPoint Sqrt(FixedPoint x) {
  if (x < FixedPoint::Zero) throw ArgumentOutOfRangeException("x", "Negative value passed to Sqrt");
  std::uint64_t num = x.RawValue(), result = 0, bit = std::uint64_t{1} << 62;
  while (bit > num) bit >>= 2;
  FindRootDigits(num, result, bit);
  // The second pass finds the lower half. A remainder too large to shift has half a unit taken out of it first.
  if (num > FractionMask) {
    num = ((num - result) << 32) - 0x80000000;
    result = (result << 32) + 0x80000000;
  } else {
    num <<= 32;
    result <<= 32;
  }
  FindRootDigits(num, result, std::uint64_t{1} << 30);
  // The root is rounded up when the remainder exceeds it, since (r + 0.5)^2 is r^2 + r + 0.25.
  return FixedPoint::FromRawClamped(static_cast<std::int64_t>(result + (num > result)));
}

FixedPoint Sum(std::span<const FixedPoint> source) {
  FixedPoint sum;
  // Each partial sum is clamped, so the order of the items matters once a bound is reached.
  for (const FixedPoint item : source) sum += item;
  return sum;
}

FixedPoint Average(std::span<const FixedPoint> source) {
  VerifyNotEmpty(source);
  return Sum(source) / FixedPoint::FromLong(std::ssize(source));
}

FixedPoint Median(std::span<const FixedPoint> source) {
  VerifyNotEmpty(source);
  std::vector<FixedPoint> sorted(source.begin(), source.end());
  std::ranges::sort(sorted);
  return (sorted[(sorted.size() - 1) / 2] + sorted[sorted.size() / 2]) / FixedPoint::Two;
}

FixedPoint Mode(std::span<const FixedPoint> source) {
  VerifyNotEmpty(source);
  // On a tie the earliest item wins: 1, 2, 2, 1 gives 1. Counting anew for each item makes the
  // work grow with the square of the length.
  return *std::ranges::max_element(source, {}, [&](FixedPoint item) { return std::ranges::count(source, item); });
}

}  // namespace Zendra::Commons::System
