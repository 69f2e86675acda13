#pragma once

#include <fmt/format.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "commons/errors.h"

namespace Zendra::Commons::System {

/// The number of every game rule: 32 integer bits and 32 fraction bits. A server replays our battles, so each
/// rounding and each saturation here is part of the protocol.
class FixedPoint {
 public:
  static constexpr int NumBits = 64;
  static constexpr int FractionalPlaces = 32;
  static constexpr std::int64_t OneAsRaw = std::int64_t{1} << FractionalPlaces;
  static constexpr std::int64_t MaxAsRaw = 0x0CCCCCCCCCCCCCCC;
  static constexpr std::int64_t Ln2AsRaw = 0xB17217F7;
  static constexpr std::int64_t Log2MaxAsRaw = 31 * OneAsRaw;
  static constexpr std::int64_t Log2MinAsRaw = -32 * OneAsRaw;

  /// `Precision` is one raw unit.
  static const FixedPoint Precision, MinValue, MaxValue, One, Two, Ten, Half, Zero, Log2Min, Ln2, Log2Max;

  constexpr FixedPoint() = default;
  /// Does not clamp. Other types of number go through the named functions below.
  constexpr explicit FixedPoint(std::same_as<int> auto value) : _raw(value * OneAsRaw) {}

  /// A raw value beyond the bounds is an overflow error.
  static FixedPoint FromRaw(std::int64_t raw);
  static constexpr FixedPoint FromRawClamped(std::int64_t raw) {
    return FromRawUnchecked(raw > MaxAsRaw ? MaxAsRaw : raw < -MaxAsRaw ? -MaxAsRaw : raw);
  }
  static constexpr FixedPoint FromRawUnchecked(std::int64_t raw) {
    FixedPoint result;
    result._raw = raw;
    return result;
  }
  /// Loses the bits above the lowest 32, then clamps.
  static constexpr FixedPoint FromLong(std::int64_t value) { return FromRawClamped(value << FractionalPlaces); }
  static FixedPoint FromFloat(float value);
  static FixedPoint FromDouble(double value);
  /// The conversion of a number that stands for decimal text, as in JSON: cut to 15 significant digits first.
  static FixedPoint FromDecimal(double value);
  static FixedPoint Parse(std::string_view text);
  static std::optional<FixedPoint> TryParse(std::string_view text);

  constexpr std::int64_t RawValue() const { return _raw; }
  /// Rounds down.
  constexpr std::int64_t ToLong() const { return _raw >> FractionalPlaces; }
  /// Rounds down.
  constexpr int ToInt() const { return static_cast<int>(ToLong()); }
  /// Rounds to the nearest, a half to even. A result that does not fit is an overflow error.
  template <std::integral T>
  constexpr T RoundTo() const {
    const auto fraction = static_cast<std::uint32_t>(_raw);
    const std::int64_t nearest = ToLong() + (fraction > 0x80000000 || (fraction == 0x80000000 && (ToLong() & 1)));
    if (!std::in_range<T>(nearest)) throw OverflowException("Value was either too large or too small.");
    return static_cast<T>(nearest);
  }
  constexpr float ToFloat() const { return static_cast<float>(_raw) * 0x1p-32f; }
  constexpr double ToDouble() const { return static_cast<double>(_raw) * 0x1p-32; }

  /// At most twelve decimals.
  std::string ToString() const { return ToString("0.############"); }
  /// `format` gives the digits that are always there as "0" and the optional ones as "#", as in "0.0#".
  std::string ToString(std::string_view format) const;
  /// Every decimal, up to 28: the form in JSON.
  std::string ToFullString() const;

  constexpr int GetHashCode() const { return static_cast<int>(_raw ^ (_raw >> 32)); }

  friend constexpr FixedPoint operator+(FixedPoint x, FixedPoint y) { return FromBits(x.Bits() + y.Bits()); }
  friend constexpr FixedPoint operator-(FixedPoint x, FixedPoint y) { return FromBits(x.Bits() - y.Bits()); }
  friend constexpr FixedPoint operator-(FixedPoint x) { return FromBits(0 - x.Bits()); }
  /// Rounds down, and wraps before it clamps; `SafeMul` saturates.
  friend constexpr FixedPoint operator*(FixedPoint x, FixedPoint y) {
    const std::uint64_t xLow = x.Bits() & 0xFFFFFFFF, yLow = y.Bits() & 0xFFFFFFFF;
    const auto xHigh = static_cast<std::uint64_t>(x.ToLong()), yHigh = static_cast<std::uint64_t>(y.ToLong());
    return FromBits(xHigh * y.Bits() + xLow * yHigh + (xLow * yLow >> FractionalPlaces));
  }
  /// Rounds to the nearest, a half away from zero.
  friend FixedPoint operator/(FixedPoint x, FixedPoint y);
  /// The remainder of the two decimal values.
  friend FixedPoint operator%(FixedPoint x, FixedPoint y);

  constexpr FixedPoint& operator+=(FixedPoint other) { return *this = *this + other; }
  constexpr FixedPoint& operator-=(FixedPoint other) { return *this = *this - other; }
  constexpr FixedPoint& operator*=(FixedPoint other) { return *this = *this * other; }
  FixedPoint& operator/=(FixedPoint other) { return *this = *this / other; }
  constexpr FixedPoint& operator++() { return *this += FromRawUnchecked(OneAsRaw); }
  constexpr FixedPoint& operator--() { return *this -= FromRawUnchecked(OneAsRaw); }
  friend constexpr auto operator<=>(FixedPoint, FixedPoint) = default;

  static constexpr FixedPoint Min(FixedPoint a, FixedPoint b) { return a._raw < b._raw ? a : b; }
  static constexpr FixedPoint Max(FixedPoint a, FixedPoint b) { return a._raw > b._raw ? a : b; }

 private:
  constexpr std::uint64_t Bits() const { return static_cast<std::uint64_t>(_raw); }
  static constexpr FixedPoint FromBits(std::uint64_t bits) { return FromRawClamped(static_cast<std::int64_t>(bits)); }

  std::int64_t _raw = 0;
};

inline constexpr FixedPoint FixedPoint::Precision = FromRawUnchecked(1);
inline constexpr FixedPoint FixedPoint::MinValue = FromRawUnchecked(-MaxAsRaw);
inline constexpr FixedPoint FixedPoint::MaxValue = FromRawUnchecked(MaxAsRaw);
inline constexpr FixedPoint FixedPoint::One{1};
inline constexpr FixedPoint FixedPoint::Two{2};
inline constexpr FixedPoint FixedPoint::Ten{10};
inline constexpr FixedPoint FixedPoint::Half = FromRawUnchecked(OneAsRaw / 2);
inline constexpr FixedPoint FixedPoint::Zero{};
inline constexpr FixedPoint FixedPoint::Log2Min = FromRawUnchecked(Log2MinAsRaw);
inline constexpr FixedPoint FixedPoint::Ln2 = FromRawUnchecked(Ln2AsRaw);
inline constexpr FixedPoint FixedPoint::Log2Max = FromRawUnchecked(Log2MaxAsRaw);

constexpr FixedPoint Normalize(FixedPoint value) { return FixedPoint::FromRawClamped(value.RawValue()); }
constexpr int Sign(FixedPoint value) { return (value.RawValue() > 0) - (value.RawValue() < 0); }
/// `MinValue` stays negative.
constexpr FixedPoint Abs(FixedPoint value) {
  return value.RawValue() < 0 && value != FixedPoint::MinValue ? -value : Normalize(value);
}
constexpr FixedPoint Floor(FixedPoint value) { return FixedPoint::FromLong(value.ToLong()); }
FixedPoint Ceiling(FixedPoint value);
/// A half goes to the even neighbour.
FixedPoint Round(FixedPoint value);

FixedPoint SafeAdd(FixedPoint x, FixedPoint y);
FixedPoint SafeSub(FixedPoint x, FixedPoint y);
FixedPoint SafeMul(FixedPoint x, FixedPoint y);
FixedPoint BitwiseMod(FixedPoint x, FixedPoint y);

FixedPoint Pow(FixedPoint b, FixedPoint exp);
FixedPoint Pow2(FixedPoint x);
FixedPoint Log2(FixedPoint x);
FixedPoint Ln(FixedPoint x);
FixedPoint Sqrt(FixedPoint x);

FixedPoint Sum(std::span<const FixedPoint> source);
FixedPoint Average(std::span<const FixedPoint> source);
FixedPoint Median(std::span<const FixedPoint> source);
FixedPoint Mode(std::span<const FixedPoint> source);

}  // namespace Zendra::Commons::System

template <>
struct std::hash<Zendra::Commons::System::FixedPoint> {
  std::size_t operator()(Zendra::Commons::System::FixedPoint value) const { return value.GetHashCode(); }
};

template <>
struct fmt::formatter<Zendra::Commons::System::FixedPoint> : formatter<string_view> {
  auto format(Zendra::Commons::System::FixedPoint value, format_context& context) const {
    return formatter<string_view>::format(value.ToString(), context);
  }
};
