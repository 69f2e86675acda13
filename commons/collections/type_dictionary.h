#pragma once

#include <any>
#include <cstddef>
#include <typeinfo>
#include <utility>
#include <vector>

#include "commons/errors.h"

namespace Zendra::Commons::System {

/// Holds at most one value of each exact type. A copy copies the values; adding or removing may move them.
class TypeDictionary {
 public:
  /// A present type is an error.
  template <class T>
  T& Add(T data) {
    return *std::any_cast<T>(&AddItem(std::move(data)));
  }

  /// Null when absent.
  template <class T>
  const T* Find() const {
    // Each item keeps its type's address, so a look-up compares addresses before it compares type names.
    for (const Item& item : _items) {
      if (item.Type == &typeid(T)) return std::any_cast<T>(&item.Value);
    }
    for (const Item& item : _items) {
      if (*item.Type == typeid(T)) return std::any_cast<T>(&item.Value);
    }
    return nullptr;
  }
  template <class T>
  T* Find() {
    return const_cast<T*>(std::as_const(*this).Find<T>());
  }

  /// An absent type is an error.
  template <class T>
  const T& Get() const {
    if (const T* value = Find<T>()) return *value;
    ThrowAbsent(typeid(T));
  }
  template <class T>
  T& Get() {
    return const_cast<T&>(std::as_const(*this).Get<T>());
  }

  template <class T>
  T GetOrDefault() const {
    const T* value = Find<T>();
    return value ? *value : T{};
  }

  template <class T>
  bool Contains() const {
    return Find<T>() != nullptr;
  }
  template <class T>
  bool Remove() {
    return Remove(typeid(T));
  }

  /// Adds or replaces. The value must have exactly the key's type.
  void Set(const std::type_info& key, std::any value);
  bool Remove(const std::type_info& key);
  void Clear() { _items.clear(); }

  std::size_t Count() const { return _items.size(); }

 private:
  struct Item {
    const std::type_info* Type;
    std::any Value;
  };

  std::any& AddItem(std::any item);
  [[noreturn]] static void ThrowAbsent(const std::type_info& key);

  std::vector<Item> _items;
};

}  // namespace Zendra::Commons::System
