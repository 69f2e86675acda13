#pragma once

#include <algorithm>
#include <boost/describe.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "commons/collections/lazy_sequence.h"
#include "commons/math/random.h"

namespace Zendra::Commons::System {

enum class RandomCondition { AllowDuplicates, Unique };
BOOST_DESCRIBE_ENUM(RandomCondition, AllowDuplicates, Unique)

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
      return std::optional<T>(self.Pick(items, condition));
    });
  }

  /// The same picks without allocating: unique ones are taken out of `items`, and each is visited before the next draw.
  template <class List, class Visitor>
  void ForEachRandom(List& items, int maxCount, RandomCondition condition, Visitor visit) const {
    for (int picked = 0; picked < maxCount && !items.empty(); ++picked) visit(Pick(items, condition));
  }

  /// Never the last of several items. Recorded battles depend on these draws.
  template <class List>
  const typename List::value_type& GetRandomItem(const List& source) const {
    return source.at(_random.Next(0, static_cast<int>(source.size()) - 1));
  }

 private:
  template <class List>
  typename List::value_type Pick(List& items, RandomCondition condition) const {
    auto picked = GetRandomItem(items);
    if (condition == RandomCondition::Unique) items.erase(std::find(items.begin(), items.end(), picked));
    return picked;
  }

  IRandom& _random;
};

}  // namespace Zendra::Commons::System
