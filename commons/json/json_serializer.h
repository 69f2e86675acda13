#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "commons/json/json.h"

namespace Zendra::Commons::System {

/// Turns records into JSON text and back.
class IJsonSerializer {
 public:
  virtual ~IJsonSerializer() = default;

  virtual std::string Dump(const Json& json) const = 0;
  virtual Json Parse(std::string_view text) const = 0;

  template <class T>
  std::string Serialize(const T& value) const {
    return Dump(ToJson(value));
  }

  /// "null" gives a new `T`; ask for `std::optional<T>` to tell the two apart.
  template <class T>
  T Deserialize(std::string_view text) const {
    const Json json = Parse(text);
    return json.is_null() ? T{} : FromJson<T>(json);
  }

  /// From a parsed value. A text value must itself hold JSON.
  template <class T>
  T Deserialize(const std::same_as<Json> auto& json) const {
    if (json.is_string()) return Deserialize<T>(FromJson<std::string>(json));
    return json.is_null() ? T{} : FromJson<T>(json);
  }
};

struct JsonSerializerSettings {
  bool Indented = false;
};

/// Keeps no state, so any thread may use it.
class JsonSerializerAdapter final : public IJsonSerializer {
 public:
  explicit JsonSerializerAdapter(JsonSerializerSettings settings = {}) : _settings(settings) {}

  /// One with the default settings, which lives as long as the program.
  static JsonSerializerAdapter& Default();

  const JsonSerializerSettings& Settings() const { return _settings; }
  std::string Dump(const Json& json) const override;
  Json Parse(std::string_view text) const override { return ParseJson(text); }

 private:
  JsonSerializerSettings _settings;
};

}  // namespace Zendra::Commons::System
