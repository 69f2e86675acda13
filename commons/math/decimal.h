#pragma once

#include <string>
#include <string_view>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

/// A decimal number with a 96-bit mantissa and at most 28 places: what `FixedPoint` passes through on its way to and
/// from text. A result with too many digits is rounded half to even; one too large is an `OverflowException`.
struct Decimal {
  using Digits = unsigned __int128;

  bool IsNegative = false;
  Digits Mantissa = 0;
  int Scale = 0;

  /// Takes a sign at either end or parentheses, a currency sign, thousands separators and an exponent.
  static Decimal Parse(std::string_view text);
  /// `magnitude` / 2^32, without trailing zeros.
  static Decimal FromBinaryFraction(bool isNegative, unsigned long long magnitude);

  /// `factor` is at most 2^32.
  Decimal Times(unsigned long long factor) const;
  /// Has the sign of this number.
  Decimal Remainder(const Decimal& divisor) const;
  /// The magnitude without its fraction.
  Digits WholePart() const;
  /// Rounds half away from zero.
  std::string ToString(int minWholeDigits, int minPlaces, int maxPlaces) const;
};

}  // namespace Zendra::Commons::System
