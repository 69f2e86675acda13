#pragma once

#include <algorithm>
#include <concepts>
#include <limits>

#include "commons/namespaces.h"

namespace Zendra::Vantorra {

/// Wide enough for any sum or product of two amounts.
using WideAmount = __int128;

/// Amounts come from data, so arithmetic on them stops at the type's bounds instead of overflowing.
template <std::signed_integral T>
constexpr T Saturate(WideAmount value) {
  return static_cast<T>(std::clamp<WideAmount>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

}  // namespace Zendra::Vantorra
