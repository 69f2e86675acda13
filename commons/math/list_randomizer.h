#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "commons/collections/lazy_sequence.h"
#include "commons/math/random.h"

namespace Zendra::Commons::System {

enum class RandomCondition { AllowDuplicates, Unique };

/// Picks items of a list.
class ListRandomizer {
 public:
  explicit ListRandomizer(IRandom& random) : _random(random) {}

  /// Each item is drawn when the reader reaches it.
  template <class T>
  LazySequence<T> GetRandom(std::vector<T> source, int maxCount, RandomCondition condition) const {
    return LazySequence<T>([self = *this, items = std::move(source), left = maxCount, condition]() mutable {
      if (left <= 0 || items.empty()) return std::optional<T>();
      --left;
      std::optional<T> picked = self.GetRandomItem(items);
      if (condition == RandomCondition::Unique) items.erase(std::find(items.begin(), items.end(), *picked));
      return picked;
    });
  }

  /// Never the last of several items. Recorded battles depend on these draws.
  template <class T>
  const T& GetRandomItem(const std::vector<T>& source) const {
    return source.at(_random.Next(0, static_cast<int>(source.size()) - 1));
  }

 private:
  IRandom& _random;
};

}  // namespace Zendra::Commons::System
