/*
 * Finds positions in ranges and guards against missing or empty ones. The guards hand the same
 * range back, so a check can sit inside a larger expression.
 */
#pragma once

#include <functional>
#include <optional>
#include <ranges>
#include <string>

#include "commons/errors.h"
#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

/// The position of the first item that matches; -1 when none does.
template <std::ranges::range Range, class Predicate>
int FindIndex(const Range& source, Predicate matches) {
  int index = 0;
  for (const auto& item : source) {
    if (std::invoke(matches, item)) return index;
    ++index;
  }
  return -1;
}

// Returns a reference to the argument and no copy, so the result must not outlive it.
template <std::ranges::range Range>
const Range& VerifyHasItems(const Range& source, const std::string& paramName) {
  if (std::ranges::empty(source)) throw ArgumentException(paramName, paramName);
  return source;
}

// An absent range and an empty one raise different exceptions; the empty case is left to the
// overload above.
template <std::ranges::range Range>
const Range& VerifyHasItems(const std::optional<Range>& source, const std::string& paramName) {
  if (!source) throw ArgumentNullException(paramName);
  return VerifyHasItems(*source, paramName);
}

}  // namespace Zendra::Vantorra::Game
