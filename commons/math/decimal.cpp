#include "commons/math/decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "commons/errors.h"
#include "commons/text.h"

namespace Zendra::Commons::System {
namespace {

using Digits = Decimal::Digits;

constexpr Digits MaxMantissa = (Digits{1} << 96) - 1;
constexpr int MaxScale = 28;

[[noreturn]] void ThrowOverflow() { throw OverflowException("Value was either too large or too small for a Decimal."); }

Digits PowerOfTen(int exponent) {
  Digits power = 1;
  for (; exponent > 0; --exponent) power *= 10;
  return power;
}

/// Rounds `digits` / 10^`scale` once, to as many places as fit. `isInexact`: the true value is a little larger.
Decimal Fit(bool isNegative, Digits digits, std::int64_t scale, bool isInexact = false) {
  int dropped = 0;
  const auto roundsUp = [&] { return dropped > 5 || (dropped == 5 && (isInexact || digits % 2 == 1)); };
  while (scale > MaxScale || digits + roundsUp() > MaxMantissa) {
    if (digits == 0) return {};
    isInexact |= dropped != 0;
    dropped = static_cast<int>(digits % 10);
    digits /= 10;
    --scale;
  }
  digits += roundsUp();
  if (digits == 0) return {};
  for (; scale < 0; ++scale) {
    digits *= 10;
    if (digits > MaxMantissa) ThrowOverflow();
  }
  return {isNegative, digits, static_cast<int>(scale)};
}

bool StripPrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text = Trim(text.substr(prefix.size()));
  return true;
}

bool StripSuffix(std::string_view& text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  text = Trim(text.substr(0, text.size() - suffix.size()));
  return true;
}

/// Leaves the bare number, and tells whether it was marked as negative.
bool StripSigns(std::string_view& text) {
  const auto strip = [&](std::string_view mark) { return StripPrefix(text, mark) || StripSuffix(text, mark); };
  constexpr std::string_view Currency = "¤";
  text = Trim(text);
  const bool hadCurrency = strip(Currency);
  bool isNegative = true;
  if (text.starts_with('(') && text.ends_with(')')) {
    text = Trim(text.substr(1, text.size() - 2));
  } else if (!strip("-")) {
    isNegative = false;
    strip("+");
  }
  if (!hadCurrency) strip(Currency);
  return isNegative;
}

}  // namespace

Decimal Decimal::Parse(std::string_view text) {
  const auto malformed = [] { return FormatException("Input string was not in a correct format."); };
  const bool isNegative = StripSigns(text);

  std::int64_t scale = 0;
  if (const auto mark = text.find_first_of("eE"); mark != std::string_view::npos) {
    const auto exponent = TryParseNumber<int>(text.substr(mark + 1));
    if (!exponent) throw malformed();
    scale = -std::int64_t{*exponent};
    text = text.substr(0, mark);
  }

  Digits digits = 0;
  bool hasDigits = false, hasPoint = false, isInexact = false;
  for (const char c : text) {
    if (c == '.' && !hasPoint) {
      hasPoint = true;
    } else if (c >= '0' && c <= '9') {
      hasDigits = true;
      scale += hasPoint;
      // Beyond a few more digits than can be kept, it only matters whether any of them is not zero.
      if (digits <= MaxMantissa * 100) {
        digits = digits * 10 + (c - '0');
      } else {
        isInexact |= c != '0';
        --scale;
      }
    } else if (c != ',' || !hasDigits || hasPoint) {
      throw malformed();
    }
  }
  if (!hasDigits) throw malformed();
  return Fit(isNegative, digits, scale, isInexact);
}

Decimal Decimal::FromBinaryFraction(bool isNegative, unsigned long long magnitude) {
  Digits digits = magnitude >> 32;
  std::uint64_t rest = magnitude & 0xFFFFFFFF;
  int scale = 0;
  for (; rest != 0 && digits <= MaxMantissa; ++scale) {
    rest *= 10;
    digits = digits * 10 + (rest >> 32);
    rest &= 0xFFFFFFFF;
  }
  Decimal result = Fit(isNegative, digits, scale, rest != 0);
  for (; result.Scale > 0 && result.Mantissa % 10 == 0; --result.Scale) result.Mantissa /= 10;
  return result;
}

Decimal Decimal::Times(unsigned long long factor) const { return Fit(IsNegative, Mantissa * factor, Scale); }

Decimal Decimal::Remainder(const Decimal& divisor) const {
  if (divisor.Mantissa == 0) throw DivideByZeroException();
  Digits modulus = divisor.Mantissa;
  for (int scale = divisor.Scale; scale < Scale; ++scale) {
    if (modulus > Mantissa) return *this;
    modulus *= 10;
  }
  Decimal rest{IsNegative, Mantissa % modulus, Scale};
  for (; rest.Scale < divisor.Scale; ++rest.Scale) rest.Mantissa = rest.Mantissa * 10 % modulus;
  return rest;
}

Digits Decimal::WholePart() const { return Mantissa / PowerOfTen(Scale); }

std::string Decimal::ToString(int minWholeDigits, int minPlaces, int maxPlaces) const {
  int places = std::min(Scale, maxPlaces);
  const Digits unit = PowerOfTen(Scale - places);
  Digits digits = (Mantissa + unit / 2) / unit;
  for (; places > 0 && digits % 10 == 0; --places) digits /= 10;

  std::string text = digits == 0 ? "" : fmt::format("{}", digits);
  text.insert(0, std::max(0, places + minWholeDigits - static_cast<int>(text.size())), '0');
  text.append(std::max(0, minPlaces - places), '0');
  places = std::max(places, minPlaces);
  if (places > 0) text.insert(text.size() - places, 1, '.');
  return IsNegative && digits != 0 ? '-' + text : text;
}

}  // namespace Zendra::Commons::System
