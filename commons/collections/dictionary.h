#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "commons/errors.h"

namespace Zendra::Commons::System {

/// A small map that keeps its entries in the order of insertion. A look-up is a linear search, and adding or
/// removing moves entries, as in a vector; for many entries in no order, use `std::unordered_map`.
template <class TKey, class TValue>
class Dictionary {
 public:
  using key_type = TKey;
  using mapped_type = TValue;
  using value_type = std::pair<TKey, TValue>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  Dictionary() = default;
  Dictionary(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }

  /// Null when the key is missing.
  const TValue* Find(const TKey& key) const {
    for (const value_type& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  TValue* Find(const TKey& key) { return const_cast<TValue*>(std::as_const(*this).Find(key)); }
  bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }

  /// A missing key is an error.
  const TValue& At(const TKey& key) const {
    if (const TValue* value = Find(key)) return *value;
    throw KeyNotFoundException("The given key was not present in the dictionary.");
  }
  TValue& At(const TKey& key) { return const_cast<TValue&>(std::as_const(*this).At(key)); }

  TValue GetOrDefault(const TKey& key, TValue fallback = {}) const {
    const TValue* value = Find(key);
    return value ? *value : std::move(fallback);
  }

  /// A present key is an error.
  TValue& Add(TKey key, TValue value) {
    if (ContainsKey(key)) throw ArgumentException("An item with the same key has already been added.", "key");
    return _entries.emplace_back(std::move(key), std::move(value)).second;
  }
  /// A present key keeps its place.
  TValue& Set(TKey key, TValue value) {
    if (TValue* present = Find(key)) return *present = std::move(value);
    return _entries.emplace_back(std::move(key), std::move(value)).second;
  }
  TValue& GetOrAdd(const TKey& key) {
    TValue* present = Find(key);
    return present ? *present : _entries.emplace_back(key, TValue{}).second;
  }

  bool Remove(const TKey& key) {
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
      if (entry->first == key) {
        _entries.erase(entry);
        return true;
      }
    }
    return false;
  }
  void Clear() { _entries.clear(); }

  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    for (const value_type& entry : _entries) keys.push_back(entry.first);
    return keys;
  }
  std::vector<TValue> Values() const {
    std::vector<TValue> values;
    for (const value_type& entry : _entries) values.push_back(entry.second);
    return values;
  }

  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }

  /// Order counts.
  friend bool operator==(const Dictionary& a, const Dictionary& b) { return a._entries == b._entries; }

 private:
  std::vector<value_type> _entries;
};

}  // namespace Zendra::Commons::System
