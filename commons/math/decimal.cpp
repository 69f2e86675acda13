/*
 * Reads, rounds and prints decimal numbers held as a whole mantissa divided by a power of ten.
 * `Parse`, `FromBinaryFraction` and `Times` gather digits in a 128-bit integer, which may pass the
 * 96-bit limit for a while, and hand them to `Fit`, which brings them back within 96 bits and 28
 * places. Digits lost before that are reported through a flag, so the value is rounded only once.
 */
#include "commons/math/decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>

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
  // A half goes to the even digit only when nothing else was lost: 25 at scale 29 becomes 2 at
  // scale 28, but 3 if `isInexact` is set.
  const auto roundsUp = [&] { return dropped > 5 || (dropped == 5 && (isInexact || digits % 2 == 1)); };
  // Counting the round-up here drops one more digit when rounding would itself carry past 96 bits.
  while (scale > MaxScale || digits + roundsUp() > MaxMantissa) {
    if (digits == 0) return {};
    // A non-zero digit dropped earlier must still break a tie: 251 at scale 30 drops 1, then 5,
    // and ends as 3 at scale 28.
    isInexact |= dropped != 0;
    dropped = static_cast<int>(digits % 10);
    digits /= 10;
    --scale;
  }
  digits += roundsUp();
  // Zero must leave before the loop below, which for "0e999999999999" would otherwise run once for
  // each power of ten.
  if (digits == 0) return {};
  for (; scale < 0; ++scale) {
    digits *= 10;
    if (digits > MaxMantissa) ThrowOverflow();
  }
  return {isNegative, digits, static_cast<int>(scale)};
}

/// The white space that may stand around a number: that of ASCII.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// What stands around the digits: white space, one sign or a pair of parentheses, and one currency symbol.
struct Marks {
  bool IsNegative = false;
  bool HasSign = false;
  bool HasOpenParenthesis = false;
  bool HasCurrency = false;

  bool TakeCurrency(std::string_view& text) {
    constexpr std::string_view Currency = "¤";
    if (HasCurrency || !text.starts_with(Currency)) return false;
    text.remove_prefix(Currency.size());
    return HasCurrency = true;
  }

  bool TakeSign(std::string_view& text) {
    if (HasSign || text.empty() || (text.front() != '-' && text.front() != '+')) return false;
    IsNegative = text.front() == '-';
    text.remove_prefix(1);
    return HasSign = true;
  }

  /// A sign is written next to the number, or to its currency symbol: "- 5" is no number, "-¤ 5" is.
  void TakeLeading(std::string_view& text) {
    while (!text.empty()) {
      if (IsBlank(text.front()) && (!HasSign || HasCurrency)) {
        text.remove_prefix(1);
      } else if (text.front() == '(' && !HasSign) {
        text.remove_prefix(1);
        // A parenthesis counts as the sign, so "(-5)" and "(5)-" are malformed.
        IsNegative = HasSign = HasOpenParenthesis = true;
      } else if (!TakeSign(text) && !TakeCurrency(text)) {
        return;
      }
    }
  }

  void TakeTrailing(std::string_view& text) {
    while (!text.empty()) {
      if (IsBlank(text.front())) {
        text.remove_prefix(1);
      } else if (text.front() == ')' && HasOpenParenthesis) {
        text.remove_prefix(1);
        HasOpenParenthesis = false;
      } else if (!TakeSign(text) && !TakeCurrency(text)) {
        return;
      }
    }
  }
};

/// The exponent after "e" or "E", saturated far beyond any that leaves a number; none, and nothing taken, without
/// digits right after the mark and its sign.
std::optional<std::int64_t> TakeExponent(std::string_view& text) {
  std::string_view rest = text.substr(1);
  const bool isNegative = rest.starts_with('-');
  if (isNegative || rest.starts_with('+')) rest.remove_prefix(1);
  if (rest.empty() || rest.front() < '0' || rest.front() > '9') return std::nullopt;
  std::int64_t exponent = 0;
  for (; !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; rest.remove_prefix(1))
    exponent = std::min<std::int64_t>(exponent * 10 + (rest.front() - '0'), 1'000'000'000'000);
  text = rest;
  return isNegative ? -exponent : exponent;
}

}  // namespace

// "1,234.5e1" gathers 12345 with scale 1, and the exponent brings the scale to 0, which gives
// 12345. Separators are skipped anywhere after the first digit and before the point, whatever the
// grouping.
Decimal Decimal::Parse(std::string_view text) {
  const auto malformed = [] { return FormatException("Input string was not in a correct format."); };
  Marks marks;
  marks.TakeLeading(text);

  std::int64_t scale = 0;
  Digits digits = 0;
  bool hasDigits = false, hasPoint = false, isInexact = false;
  for (; !text.empty(); text.remove_prefix(1)) {
    const char c = text.front();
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
        // A whole digit left out makes the scale one smaller, while a fraction digit cancels the
        // count just added.
        --scale;
      }
    } else if (c != ',' || !hasDigits || hasPoint) {
      break;
    }
  }
  if (!hasDigits) throw malformed();
  if (text.starts_with('e') || text.starts_with('E')) {
    if (const auto exponent = TakeExponent(text)) scale -= *exponent;
  }
  marks.TakeTrailing(text);
  if (!text.empty() || marks.HasOpenParenthesis) throw malformed();
  return Fit(marks.IsNegative, digits, scale, isInexact);
}

Decimal Decimal::FromBinaryFraction(bool isNegative, unsigned long long magnitude) {
  Digits digits = magnitude >> 32;
  std::uint64_t rest = magnitude & 0xFFFFFFFF;
  int scale = 0;
  // Each turn moves the next decimal digit above the lowest 32 bits: for 1.5 the rest 0x80000000
  // becomes 0x500000000, which appends 5 and leaves nothing.
  for (; rest != 0 && digits <= MaxMantissa; ++scale) {
    rest *= 10;
    digits = digits * 10 + (rest >> 32);
    rest &= 0xFFFFFFFF;
  }
  Decimal result = Fit(isNegative, digits, scale, rest != 0);
  for (; result.Scale > 0 && result.Mantissa % 10 == 0; --result.Scale) result.Mantissa /= 10;
  return result;
}

// A 96-bit mantissa times 2^32 still fits the 128 bits of `Digits`.
Decimal Decimal::Times(unsigned long long factor) const { return Fit(IsNegative, Mantissa * factor, Scale); }

Decimal Decimal::Remainder(const Decimal& divisor) const {
  if (divisor.Mantissa == 0) throw DivideByZeroException();
  Digits modulus = divisor.Mantissa;
  for (int scale = divisor.Scale; scale < Scale; ++scale) {
    // A divisor already larger leaves this number as the remainder, and stopping here keeps
    // `modulus` small enough to be multiplied by ten.
    if (modulus > Mantissa) return *this;
    modulus *= 10;
  }
  Decimal rest{IsNegative, Mantissa % modulus, Scale};
  // Carries the remainder down to the finer scale as in long division: 5.5 by 0.75 goes from 55 to
  // 550 % 75 = 25, which is 0.25.
  for (; rest.Scale < divisor.Scale; ++rest.Scale) rest.Mantissa = rest.Mantissa * 10 % modulus;
  return rest;
}

Digits Decimal::WholePart() const { return Mantissa / PowerOfTen(Scale); }

std::string Decimal::ToString(int minWholeDigits, int minPlaces, int maxPlaces) const {
  int places = std::min(Scale, maxPlaces);
  const Digits unit = PowerOfTen(Scale - places);
  // 12.345 with two places becomes (12345 + 5) / 10 = 1235, so 12.35.
  Digits digits = (Mantissa + unit / 2) / unit;
  for (; places > 0 && digits % 10 == 0; --places) digits /= 10;

  std::string text = digits == 0 ? "" : fmt::format("{}", digits);
  // Zeros in front make room for the point: 5 with two places and one whole digit becomes "005",
  // then "0.05".
  text.insert(0, std::max(0, places + minWholeDigits - static_cast<int>(text.size())), '0');
  text.append(std::max(0, minPlaces - places), '0');
  places = std::max(places, minPlaces);
  if (places > 0) text.insert(text.size() - places, 1, '.');
  return IsNegative && digits != 0 ? '-' + text : text;
}

}  // namespace Zendra::Commons::System
