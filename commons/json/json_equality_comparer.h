/*
 * Compares and hashes values by the JSON text that a serializer makes of them. Equality and hash
 * both go through `TextOf`, so values that compare equal hash the same text, and each call
 * serializes anew.
 */
#pragma once

#include <string>
#include <typeinfo>

#include "commons/equality_comparer.h"
#include "commons/hashing.h"
#include "commons/json/json_serializer.h"
#include "commons/text.h"

namespace Zendra::Commons::System {

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

struct JsonEqualityComparerConfig {
  bool IgnoreObjectTypes = true;
  System::StringComparison StringComparison = StringComparison::Ordinal;
};

/// Two records are equal when their JSON texts are.
template <class T>
class JsonEqualityComparer final : public DefaultEqualityComparer<T> {
 public:
  explicit JsonEqualityComparer(const IJsonSerializer& serializer, JsonEqualityComparerConfig config = {})
      : _serializer(serializer), _config(config) {}

  int GetHashCode(const T& value) const override { return HashCodeGenerator::Hash(TextOf(value)).GetHashCode(); }

 private:
  bool TypesEquals(const std::type_info& x, const std::type_info& y) const override {
    return _config.IgnoreObjectTypes || x == y;
  }
  bool IsEqual(const T& x, const T& y) const override { return TextOf(x) == TextOf(y); }

  std::string TextOf(const T& value) const {
    const std::string text = _serializer.Serialize(value);
    // Lowers the whole text, property names as well as values, so {"A":"X"} and {"a":"x"} come out
    // equal.
    return _config.StringComparison == StringComparison::OrdinalIgnoreCase ? ToLower(text) : text;
  }

  // Held by reference, so the serializer must outlive the comparer.
  const IJsonSerializer& _serializer;
  JsonEqualityComparerConfig _config;
};

}  // namespace Zendra::Commons::System
