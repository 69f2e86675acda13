#pragma once

#include <array>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commons/errors.h"
#include "platform/core/color.h"
#include "platform/core/curve.h"
#include "platform/core/ref.h"

namespace Zendra::Vantorra::Platform {

class SceneObject;

/// The built-in file that gives colours their names.
inline constexpr const char* PalettePath = "Kit/Palette";

/// A fault in the content. The message names the file and the field.
class ContentException : public Exception {
  using Exception::Exception;
};

/// Where a piece of content is being read.
struct Origin {
  std::string Bundle;  ///< Empty for the built-in one.
  std::string Path;
  SceneObject* Owner = nullptr;  ///< From here, references to other scene objects are looked up.
};

/// A value in a content file, which knows its place. Valid only during the call that receives it.
class Data {
 public:
  Data(const nlohmann::ordered_json& json, const Origin& origin, const Data* parent = nullptr, std::string key = {});

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsRecord() const;
  /// The number of items; fails for anything but a list.
  std::size_t Size() const;
  bool Has(std::string_view key) const;
  Data operator[](std::string_view key) const;
  Data operator[](std::size_t index) const;
  void ForEachItem(const std::function<void(const Data&)>& visit) const;
  void ForEachMember(const std::function<void(const std::string&, const Data&)>& visit) const;

  template <class T>
  T As() const {
    T value{};
    Read(*this, value);
    return value;
  }

  const nlohmann::ordered_json& Raw() const { return _json; }
  const Origin& From() const { return _origin; }
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  const nlohmann::ordered_json& _json;
  const Origin& _origin;
  const Data* _parent;
  std::string _key;
};

// A type of field is made readable by an overload of Read, in this namespace or in the type's own.
void Read(const Data& data, bool& value);
void Read(const Data& data, int& value);
void Read(const Data& data, unsigned& value);
void Read(const Data& data, std::int64_t& value);
void Read(const Data& data, float& value);
void Read(const Data& data, double& value);
void Read(const Data& data, std::string& value);
/// A Guid, a DateTime or anything else with a static TryParse, from its text.
template <class T>
  requires requires(std::string_view text) { *T::TryParse(text); }
void Read(const Data& data, T& value) {
  const auto parsed = T::TryParse(data.As<std::string>());
  if (!parsed) data.Fail("malformed value");
  value = *parsed;
}
/// A list, or one number for every axis.
void Read(const Data& data, Vec2& value);
void Read(const Data& data, Vec3& value);
void Read(const Data& data, Vec4& value);
/// Euler angles.
void Read(const Data& data, Quat& value);
/// [x, y, width, height].
void Read(const Data& data, Rect& value);
/// "#rrggbb", a name from the palette, either followed by "@0.5" for alpha; or [r, g, b, a].
void Read(const Data& data, Color& value);
/// [[time, colour], ...], evenly spread [colour, ...], or one colour.
void Read(const Data& data, Gradient& value);
/// [[time, value], ...] (smooth), {"Linear": [...]}, {"Stepped": [...]}, keys with both slopes, or one number.
void Read(const Data& data, Curve& value);

/// A member's name in content: `_riseSeconds` is "RiseSeconds".
std::string FieldKey(std::string_view memberName);
bool IsFieldKey(std::string_view key, std::string_view memberName);

template <class T>
using DescribedFields =
    boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

template <class T>
  requires boost::describe::has_describe_enumerators<T>::value
void Read(const Data& data, T& value) {
  const auto name = data.As<std::string>();
  if (!boost::describe::enum_from_string(name.c_str(), value)) data.Fail("unknown value \"" + name + '"');
}

/// Reads a described record member by member; for overloads of Read that accept a short form as well.
template <class T>
void ReadMembers(const Data& data, T& value) {
  data.ForEachMember([&](const std::string& key, const Data& member) {
    bool isKnown = false;
    boost::mp11::mp_for_each<DescribedFields<T>>([&](auto field) {
      if (isKnown || !IsFieldKey(key, field.name)) return;
      isKnown = true;
      Read(member, value.*field.pointer);
    });
    if (!isKnown) member.Fail("unknown field");
  });
}

template <class T>
  requires boost::describe::has_describe_members<T>::value
void Read(const Data& data, T& value) {
  ReadMembers(data, value);
}

template <class T>
void Read(const Data& data, std::optional<T>& value) {
  if (data.IsNull()) return value.reset();
  Read(data, value.emplace());
}

template <class T>
void Read(const Data& data, std::vector<T>& values) {
  values.clear();
  data.ForEachItem([&](const Data& item) { values.push_back(item.As<T>()); });
}

template <class T, std::size_t Count>
void Read(const Data& data, std::array<T, Count>& values) {
  if (data.Size() != Count) data.Fail("expected " + std::to_string(Count) + " items");
  for (std::size_t i = 0; i < Count; ++i) Read(data[i], values[i]);
}

template <class Key, class T, class Compare>
void Read(const Data& data, std::map<Key, T, Compare>& values) {
  values.clear();
  data.ForEachMember([&](const std::string& name, const Data& member) {
    Key key{};
    if constexpr (std::is_enum_v<Key>) {
      if (!boost::describe::enum_from_string(name.c_str(), key)) member.Fail("unknown key");
    } else {
      key = name;
    }
    Read(member, values[key]);
  });
}

namespace Detail {
using Accepts = bool (*)(Object&);
Object* ReadReference(const Data& data, const std::type_info& type, Accepts accepts);
}  // namespace Detail

/// "Name" or "Name/Child" (the nearest such object), "." (this one), ".." (its parent), or "@Path" (a template).
template <class T>
void Read(const Data& data, Ref<T>& value) {
  const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
  value = dynamic_cast<T*>(Detail::ReadReference(data, typeid(T), accepts));
}

}  // namespace Zendra::Vantorra::Platform
