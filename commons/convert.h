#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "commons/errors.h"
#include "commons/json/json.h"
#include "commons/math/fixed_point.h"

namespace Zendra::Commons::System {

template <class T>
concept IsNumeric = std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

/// Turns a loosely typed value (parsed JSON, a text, a number, an optional one) into a `T`. An absent value gives
/// `defaultValue`. A `FixedPoint` becomes an enum by its whole part, and an integer by rounding half to even.
template <class T, class From>
T ConvertTo(const From& value, T defaultValue = {}) {
  if constexpr (std::same_as<T, From>) {
    return value;
  } else if constexpr (requires { value.has_value(); }) {
    return value ? ConvertTo<T>(*value, std::move(defaultValue)) : std::move(defaultValue);
  } else if constexpr (std::same_as<From, Json>) {
    return value.is_null() ? std::move(defaultValue) : FromJson<T>(value);
  } else if constexpr (std::same_as<From, FixedPoint> && std::is_enum_v<T>) {
    return static_cast<T>(value.ToLong());
  } else if constexpr (std::same_as<From, FixedPoint> && std::same_as<T, bool>) {
    return value != FixedPoint::Zero;
  } else if constexpr (std::same_as<From, FixedPoint> && std::integral<T>) {
    return value.template RoundTo<T>();
  } else if constexpr (std::same_as<From, FixedPoint> && std::floating_point<T>) {
    return static_cast<T>(value.ToDouble());
  } else if constexpr (std::is_enum_v<From> && IsNumeric<T>) {
    return static_cast<T>(value);
  } else {
    return FromJson<T>(ToJson(value));
  }
}

/// None when the value cannot be converted.
template <class T, class From>
std::optional<T> TryConvertTo(const From& value) {
  try {
    return ConvertTo<T>(value);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace Zendra::Commons::System
