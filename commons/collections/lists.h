#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "commons/collections/lazy_sequence.h"
#include "commons/errors.h"

namespace Zendra::Commons::System {

/// The list, dictionary or text; an empty one when it is absent.
template <class T>
const T& NonNull(const std::optional<T>& source) {
  static const T empty{};
  return source ? *source : empty;
}

template <class T>
  requires requires(T items) { items.empty(); }
bool IsNullOrEmpty(const std::optional<T>& source) {
  return !source || source->empty();
}

/// -1 when no item equals the value.
template <class Range, class T>
int IndexOf(const Range& source, const T& value) {
  int index = 0;
  for (const auto& item : source) {
    if (item == value) return index;
    ++index;
  }
  return -1;
}

template <class Range, class T>
bool Contains(const Range& source, const T& value) {
  return IndexOf(source, value) >= 0;
}

/// Removes the first item that equals the value.
template <class T, class U>
bool RemoveFirst(std::vector<T>& source, const U& value) {
  const int index = IndexOf(source, value);
  if (index >= 0) source.erase(source.begin() + index);
  return index >= 0;
}

/// Null when no item matches.
template <class Range, class Predicate>
auto FindFirst(Range& source, Predicate matches) -> decltype(&*source.begin()) {
  for (auto& item : source) {
    if (std::invoke(matches, item)) return &item;
  }
  return nullptr;
}

/// Null when no item matches; several are an error.
template <class Range, class Predicate>
auto FindSingle(Range& source, Predicate matches) {
  decltype(&*source.begin()) found = nullptr;
  for (auto& item : source) {
    if (!std::invoke(matches, item)) continue;
    if (found) throw InvalidOperationException("Sequence contains more than one matching element");
    found = &item;
  }
  return found;
}

/// No match is an error.
template <class Range, class Predicate>
auto& First(Range& source, Predicate matches) {
  if (auto* found = FindFirst(source, matches)) return *found;
  throw InvalidOperationException("Sequence contains no matching element");
}

/// No match and several matches are errors.
template <class Range, class Predicate>
auto& Single(Range& source, Predicate matches) {
  if (auto* found = FindSingle(source, matches)) return *found;
  throw InvalidOperationException("Sequence contains no matching element");
}

template <class Range, class Predicate>
auto Where(const Range& source, Predicate matches) {
  std::vector<std::remove_cvref_t<decltype(*source.begin())>> items;
  for (const auto& item : source) {
    if (std::invoke(matches, item)) items.push_back(item);
  }
  return items;
}

template <class Range, class Selector>
auto Select(const Range& source, Selector selector) {
  std::vector<std::remove_cvref_t<std::invoke_result_t<Selector&, decltype(*source.begin())>>> results;
  for (const auto& item : source) results.push_back(std::invoke(selector, item));
  return results;
}

/// An index past the end gives the last item.
template <class List>
decltype(auto) ElementAtOrLast(const List& source, std::ptrdiff_t index) {
  if (index < 0 || source.empty()) throw ArgumentOutOfRangeException("index");
  return source[std::min(static_cast<std::size_t>(index), source.size() - 1)];
}

/// Pairs two lists, the shorter one repeating its last item. The lists must outlive the sequence.
template <class First, class Second, class Selector>
auto ZipTail(const First& first, const Second& second, Selector resultSelector) {
  using Result = std::remove_cvref_t<decltype(resultSelector(first[0], second[0]))>;
  return LazySequence<Result>([&first, &second, resultSelector, next = std::size_t{0}]() mutable {
    if (next >= std::max(first.size(), second.size())) return std::optional<Result>();
    const auto index = static_cast<std::ptrdiff_t>(next++);
    return std::optional<Result>(resultSelector(ElementAtOrLast(first, index), ElementAtOrLast(second, index)));
  });
}

template <class Range>
std::string JoinToString(const Range& source, std::string_view separator) {
  return fmt::format("{}", fmt::join(source, separator));
}

}  // namespace Zendra::Commons::System
