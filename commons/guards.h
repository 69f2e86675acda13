#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "commons/errors.h"
#include "commons/guid.h"

namespace Zendra::Commons::System {

/// Hands back a pointer, optional or function that is present; an absent one is an argument error.
template <class T>
T VerifyNotNull(T&& value, std::string_view paramName) {
  if (!value) throw ArgumentNullException(std::string(paramName));
  return std::forward<T>(value);
}

/// The value behind a pointer or optional that the code takes for granted; an absent one is a catchable error.
template <class T>
auto& Deref(T&& value, std::string_view what = "A value") {
  if (!value) throw NullReferenceException(std::string(what) + " is absent.");
  return *value;
}

std::string VerifyNotEmpty(std::string_view text, std::string_view paramName);
Guid VerifyNotEmpty(const Guid& guid, std::string_view paramName);

template <class T>
T VerifyNotNullOrEmpty(const std::optional<T>& value, std::string_view paramName) {
  return VerifyNotEmpty(*VerifyNotNull(value, paramName), paramName);
}

}  // namespace Zendra::Commons::System
