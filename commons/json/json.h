#pragma once

#include <boost/describe.hpp>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "commons/date_time.h"
#include "commons/enums.h"
#include "commons/errors.h"
#include "commons/guid.h"
#include "commons/math/fixed_point.h"

namespace Zendra::Commons::System {

using Json = nlohmann::ordered_json;

/// Malformed or absurdly nested text is a `JsonException`.
Json ParseJson(std::string_view text);
/// Without white space. Bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& json);

/// The JSON form of a type: `static Json Write(const T&)` and `static void Read(const Json&, T&)`. Described records
/// and enums, numbers, texts, lists, maps and optional values have one; specialise it for anything else.
template <class T>
struct JsonConverter;

template <class T>
Json ToJson(const T& value) {
  return JsonConverter<T>::Write(value);
}

/// Reads into an existing value: a record's fields that are missing or null stay as they are.
template <class T>
void ReadJson(const Json& json, T& value) {
  JsonConverter<T>::Read(json, value);
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}

template <class T>
std::string ToJsonText(const T& value) {
  return DumpJson(ToJson(value));
}

template <class T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(ParseJson(text));
}

// The work on JSON values is done out of line, so that a file which converts records stays quick to compile.
namespace JsonDetail {

using Reader = void (*)(const Json&, void*);
using Writer = Json (*)(const void*);
using MemberReader = void (*)(const std::string& key, const Json&, void*);

template <class T>
void Read(const Json& json, void* value) {
  JsonConverter<T>::Read(json, *static_cast<T*>(value));
}
template <class T>
Json Write(const void* value) {
  return JsonConverter<T>::Write(*static_cast<const T*>(value));
}

Json NewObject();
Json NewArray();
void WriteField(Json& object, const char* name, const void* value, Writer write);
void WriteMember(Json& object, const Json& key, const void* value, Writer write);
void WriteItem(Json& array, const void* value, Writer write);
Json WriteSigned(std::int64_t value);
Json WriteUnsigned(std::uint64_t value);
Json WriteEnum(std::span<const EnumDetail::Member> members, std::int64_t number);

void ExpectObject(const Json& json);
void ReadField(const Json& object, const char* name, void* value, Reader read);
void ReadMembers(const Json& object, void* map, MemberReader read);
void ReadKey(const std::string& key, void* value, Reader read);
void ReadItems(const Json& array, void* list, Reader append);
std::int64_t ReadSigned(const Json& json, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const Json& json, std::uint64_t max);
std::int64_t ReadEnum(const Json& json, std::span<const EnumDetail::Member> members);

/// Null for an object that is already being written further up.
Json WriteShared(const void* value, Writer write);

template <class T>
struct Scalar {
  static Json Write(const T& value);
  static void Read(const Json& json, T& value);
};

}  // namespace JsonDetail

template <class T>
concept JsonScalar = std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double> ||
                     std::same_as<T, std::string> || std::same_as<T, Guid> || std::same_as<T, FixedPoint> ||
                     std::same_as<T, DateTime> || std::same_as<T, TimeSpan> || std::same_as<T, Json>;

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

template <JsonScalar T>
struct JsonConverter<T> : JsonDetail::Scalar<T> {};

template <std::size_t Size>
struct JsonConverter<char[Size]> {
  static Json Write(const char* text) { return JsonDetail::Scalar<std::string>::Write(text); }
};

template <class T>
  requires std::integral<T> && (!std::same_as<T, bool>)
struct JsonConverter<T> {
  static Json Write(T value) {
    return std::is_signed_v<T> ? JsonDetail::WriteSigned(value) : JsonDetail::WriteUnsigned(value);
  }
  static void Read(const Json& json, T& value) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_signed_v<T>) {
      value = static_cast<T>(JsonDetail::ReadSigned(json, Limits::min(), Limits::max()));
    } else {
      value = static_cast<T>(JsonDetail::ReadUnsigned(json, Limits::max()));
    }
  }
};

template <DescribedEnum T>
struct JsonConverter<T> {
  static Json Write(T value) { return JsonDetail::WriteEnum(EnumDetail::Members<T>, static_cast<std::int64_t>(value)); }
  static void Read(const Json& json, T& value) {
    value = static_cast<T>(JsonDetail::ReadEnum(json, EnumDetail::Members<T>));
  }
};

template <DescribedRecord T>
struct JsonConverter<T> {
  static Json Write(const T& record) {
    Json object = JsonDetail::NewObject();
    WriteFields(object, record, Fields());
    return object;
  }
  static void Read(const Json& json, T& record) {
    JsonDetail::ExpectObject(json);
    ReadFields(json, record, Fields());
  }

 private:
  using Fields = boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;
  template <class Field>
  using TypeOf = std::remove_cvref_t<decltype(std::declval<T&>().*Field::pointer)>;

  template <template <class...> class List, class... Field>
  static void WriteFields([[maybe_unused]] Json& object, [[maybe_unused]] const T& record, List<Field...>) {
    (JsonDetail::WriteField(object, Field::name, &(record.*Field::pointer), JsonDetail::Write<TypeOf<Field>>), ...);
  }
  template <template <class...> class List, class... Field>
  static void ReadFields([[maybe_unused]] const Json& object, [[maybe_unused]] T& record, List<Field...>) {
    (JsonDetail::ReadField(object, Field::name, &(record.*Field::pointer), JsonDetail::Read<TypeOf<Field>>), ...);
  }
};

template <class T>
struct JsonConverter<std::optional<T>> {
  static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
  static void Read(const Json& json, std::optional<T>& value) {
    value.reset();
    if (!json.is_null()) ReadJson(json, value.emplace(T{}));
  }
};

template <class T>
struct JsonConverter<std::shared_ptr<T>> {
  using Value = std::remove_const_t<T>;

  static Json Write(const std::shared_ptr<T>& value) {
    return JsonDetail::WriteShared(value.get(), JsonDetail::Write<Value>);
  }
  static void Read(const Json& json, std::shared_ptr<T>& value) {
    const auto created = json.is_null() ? nullptr : std::make_shared<Value>();
    if (created) ReadJson(json, *created);
    value = created;
  }
};

template <class T>
struct JsonConverter<std::vector<T>> {
  static Json Write(const std::vector<T>& items) {
    Json array = JsonDetail::NewArray();
    for (const T& item : items) JsonDetail::WriteItem(array, &item, JsonDetail::Write<T>);
    return array;
  }
  static void Read(const Json& json, std::vector<T>& items) {
    items.clear();
    JsonDetail::ReadItems(json, &items, [](const Json& item, void* list) {
      static_cast<std::vector<T>*>(list)->push_back(FromJson<T>(item));
    });
  }
};

/// `Dictionary` and the standard maps. A key is written as the text of its own JSON form.
template <class Map>
  requires requires { typename Map::mapped_type; } && (!DescribedRecord<Map>)
struct JsonConverter<Map> {
  using Key = typename Map::key_type;
  using Value = typename Map::mapped_type;

  static Json Write(const Map& map) {
    Json object = JsonDetail::NewObject();
    for (const auto& [key, value] : map) JsonDetail::WriteMember(object, ToJson(key), &value, JsonDetail::Write<Value>);
    return object;
  }
  static void Read(const Json& json, Map& map) {
    map = Map();
    JsonDetail::ReadMembers(json, &map, [](const std::string& text, const Json& value, void* target) {
      Key key{};
      JsonDetail::ReadKey(text, &key, JsonDetail::Read<Key>);
      auto& entries = *static_cast<Map*>(target);
      if constexpr (requires { entries.GetOrAdd(key); }) {
        entries.Set(key, FromJson<Value>(value));
      } else {
        entries.insert_or_assign(key, FromJson<Value>(value));
      }
    });
  }
};

}  // namespace Zendra::Commons::System
