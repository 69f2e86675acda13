#pragma once

#include <functional>
#include <unordered_map>

#include "platform/assets/asset.h"
#include "platform/assets/data.h"

/// Lets content name a component or asset class, and lets its objects be copied. It goes into the class's .cpp file,
/// inside the namespace. The class needs a BOOST_DESCRIBE_CLASS that names its base, even if it lists no field.
#define REGISTER_TYPE(Class) REGISTER_TYPE_AS(Class, #Class)
#define REGISTER_TYPE_AS(Class, Name) \
  [[maybe_unused]] static const bool IsRegistered##Class = ::Zendra::Vantorra::Platform::RegisterType<Class>(Name)

namespace Zendra::Vantorra::Platform {

/// From the objects and components of an original to those of its copy.
class CopyMap : public std::unordered_map<const Object*, Object*> {};

namespace Detail {

template <class T>
inline constexpr bool IsRef = false;
template <class T>
inline constexpr bool IsRef<Ref<T>> = true;

template <class T>
void PointIntoCopy(T& value, const CopyMap& copies) {
  if constexpr (IsRef<T>) {
    if (const auto copy = copies.find(value.Get()); copy != copies.end()) {
      value = static_cast<decltype(value.Get())>(copy->second);
    }
  } else if constexpr (boost::describe::has_describe_members<T>::value) {
    boost::mp11::mp_for_each<DescribedFields<T>>([&](auto field) { PointIntoCopy(value.*field.pointer, copies); });
  } else if constexpr (requires { typename T::mapped_type; }) {
    for (auto& entry : value) PointIntoCopy(entry.second, copies);
  } else if constexpr (requires { value.has_value(); }) {
    if (value) PointIntoCopy(*value, copies);
  } else if constexpr (requires { requires std::is_class_v<typename T::value_type>; }) {
    for (auto& item : value) PointIntoCopy(item, copies);
  }
}

template <class T>
void LoadField(void* value, const Data& data) {
  Read(data, *static_cast<T*>(value));
}

template <class T>
void CopyField(void* to, const void* from, const CopyMap& copies) {
  PointIntoCopy(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
}

template <class Class, class Field>
FieldInfo DescribeField() {
  using T = std::remove_reference_t<decltype(std::declval<Class&>().*Field::pointer)>;
  const auto address = [](Authored& owner) -> void* { return &(static_cast<Class&>(owner).*Field::pointer); };
  return {FieldKey(Field::name), typeid(T), address, LoadField<T>, CopyField<T>};
}

template <class Class, template <class...> class List, class... Field>
std::vector<FieldInfo> DescribeFields(List<Field...>) {
  return {DescribeField<Class, Field>()...};
}

bool AddType(TypeInfo type);

}  // namespace Detail

template <std::derived_from<Authored> Class>
bool RegisterType(std::string name) {
  static_assert(boost::describe::has_describe_members<Class>::value, "the class needs its BOOST_DESCRIBE_CLASS");
  const auto create = []() -> std::shared_ptr<Authored> { return std::make_shared<Class>(); };
  return Detail::AddType(
      {std::move(name), typeid(Class), create, Detail::DescribeFields<Class>(DescribedFields<Class>{})});
}

using FileDecoder = std::function<std::shared_ptr<Asset>(std::string bytes, const Origin& origin)>;

/// Lets assets of exactly this class be loaded from files that are not JSON: `extension` is ".svg" and the like.
bool RegisterFileType(std::type_index type, std::string extension, FileDecoder decode);

}  // namespace Zendra::Vantorra::Platform
