#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

/// Items that are computed as they are read. Each reading starts afresh, from a copy of the step function.
template <class T>
class LazySequence {
 public:
  /// Gives the next item, or none at the end.
  using Step = std::function<std::optional<T>()>;

  class Iterator {
   public:
    explicit Iterator(Step step) : _step(std::move(step)), _item(_step()) {}
    const T& operator*() const { return *_item; }
    void operator++() { _item = _step(); }
    bool operator==(std::default_sentinel_t) const { return !_item; }

   private:
    Step _step;
    std::optional<T> _item;
  };

  explicit LazySequence(Step step) : _step(std::move(step)) {}

  Iterator begin() const { return Iterator(_step); }
  std::default_sentinel_t end() const { return {}; }

  std::vector<T> ToList() const {
    std::vector<T> items;
    for (const T& item : *this) items.push_back(item);
    return items;
  }

 private:
  Step _step;
};

}  // namespace Zendra::Commons::System
