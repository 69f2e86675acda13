/*
 * Keeps the type-erased half of the dictionary, where each value sits in a std::any beside its
 * type, and the header's templates cast it back.
 */
#include "commons/collections/type_dictionary.h"

#include <fmt/format.h>

#include "commons/collections/lists.h"
#include "commons/type_name.h"

namespace Zendra::Commons::System {
namespace {

auto IsA(const std::type_info& type) {
  // Compares the type_info objects themselves, not their addresses, as one type may have several.
  return [&type](const auto& item) { return *item.Type == type; };
}

}  // namespace

void TypeDictionary::Set(const std::type_info& key, std::any value) {
  // An empty std::any reports void, so it is refused under any other key.
  if (value.type() != key) {
    throw ArgumentException(fmt::format("The key {0} is not a {1}.", GetSafeName(key), GetSafeName(value.type())));
  }
  if (Item* present = FindFirst(_items, IsA(key))) {
    present->Value = std::move(value);
  } else {
    const std::type_info& type = value.type();
    _items.push_back({&type, std::move(value)});
  }
}

bool TypeDictionary::Remove(const std::type_info& key) { return std::erase_if(_items, IsA(key)) > 0; }

std::any& TypeDictionary::AddItem(std::any item) {
  if (FindFirst(_items, IsA(item.type()))) {
    throw ArgumentException("An item with the same key has already been added.", "key");
  }
  // A type_info lives until the program ends, so this reference outlasts the move from item.
  const std::type_info& type = item.type();
  _items.push_back({&type, std::move(item)});
  return _items.back().Value;
}

void TypeDictionary::ThrowAbsent(const std::type_info& key) {
  throw KeyNotFoundException(fmt::format("The given key '{}' was not present in the dictionary.", GetSafeName(key)));
}

}  // namespace Zendra::Commons::System
