#include "commons/collections/type_dictionary.h"

#include <fmt/format.h>

#include "commons/collections/lists.h"
#include "commons/type_name.h"

namespace Zendra::Commons::System {
namespace {

auto IsA(const std::type_info& type) {
  return [&type](const std::any& item) { return item.type() == type; };
}

}  // namespace

void TypeDictionary::Set(const std::type_info& key, std::any value) {
  if (value.type() != key) {
    throw ArgumentException(fmt::format("The key {0} is not a {1}.", GetSafeName(key), GetSafeName(value.type())));
  }
  std::any* present = FindFirst(_items, IsA(key));
  (present ? *present : _items.emplace_back()) = std::move(value);
}

bool TypeDictionary::Remove(const std::type_info& key) { return std::erase_if(_items, IsA(key)) > 0; }

std::any& TypeDictionary::AddItem(std::any item) {
  if (FindFirst(_items, IsA(item.type()))) {
    throw ArgumentException("An item with the same key has already been added.", "key");
  }
  return _items.emplace_back(std::move(item));
}

void TypeDictionary::ThrowAbsent(const std::type_info& key) {
  throw KeyNotFoundException(fmt::format("The given key '{}' was not present in the dictionary.", GetSafeName(key)));
}

}  // namespace Zendra::Commons::System
