/*
 * Reorders a list in place in one pass, remembering the first item on a wrong place and pulling
 * the next item of the opposite kind forward to it.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

/// Makes two kinds of item alternate, the odd kind first, for as long as both last. Each kind keeps its own order.
template <class TType, class TValue>
class OddEvenSorter {
 public:
  OddEvenSorter(std::function<TValue(const TType&)> getValue, TValue oddValue, TValue evenValue)
      : _getValue(std::move(getValue)), _oddValue(std::move(oddValue)), _evenValue(std::move(evenValue)) {}

  void Sort(std::vector<TType>& list) const {
    std::optional<std::size_t> misplaced;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (misplaced && AreOpposite(_getValue(list[i]), _getValue(list[*misplaced]))) {
        // The items in between move one place right, which also mends the old misplaced one. With
        // E even and O odd, E E E O O becomes O E E E O at i = 3, misplaced moves to 2, and i = 4
        // gives O E O E E.
        std::rotate(list.begin() + *misplaced, list.begin() + i, list.begin() + i + 1);
        misplaced = i - *misplaced >= 3 ? std::optional(*misplaced + 2) : std::nullopt;
      }
      if (!misplaced && _getValue(list[i]) == (i % 2 == 0 ? _evenValue : _oddValue)) misplaced = i;
    }
  }

 private:
  bool AreOpposite(const TValue& a, const TValue& b) const {
    return (a == _oddValue && b == _evenValue) || (a == _evenValue && b == _oddValue);
  }

  std::function<TValue(const TType&)> _getValue;
  TValue _oddValue;
  TValue _evenValue;
};

}  // namespace Zendra::Commons::System
