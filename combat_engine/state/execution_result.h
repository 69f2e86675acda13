#pragma once

#include <array>
#include <boost/container/small_vector.hpp>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "commons/enums.h"
#include "commons/guid.h"
#include "commons/math/fixed_point.h"
#include "commons/text.h"

namespace Zendra::Vantorra::Combat {

class CombatantState;

/// A list that a node gives. One as long as both sides of a wave needs no allocation.
template <class T>
using NodeList = boost::container::small_vector<T, 10>;

/// A text of an ability's graph, which its reader converts. It remembers the last conversion, so a constant is parsed
/// once in a battle.
class NodeConstant {
 public:
  explicit NodeConstant(std::string_view text) : _text(text) {}

  std::string_view Text() const { return _text; }

  /// None when the text is not a `T`.
  template <class T>
  std::optional<T> As() const {
    static_assert(std::is_trivially_copyable_v<std::optional<T>> && sizeof(std::optional<T>) <= sizeof(_parsed));
    static char tag;
    std::optional<T> value;
    if (_parsedAs == &tag) {
      std::memcpy(&value, _parsed.data(), sizeof value);
    } else {
      value = Parse<T>();
      std::memcpy(_parsed.data(), &value, sizeof value);
      _parsedAs = &tag;
    }
    return value;
  }

 private:
  template <class T>
  std::optional<T> Parse() const {
    if constexpr (std::is_enum_v<T>) {
      return TryParseEnum<T>(_text);
    } else if constexpr (std::is_same_v<T, bool>) {
      if (EqualsIgnoreCase(Trim(_text), "true")) return true;
      return EqualsIgnoreCase(Trim(_text), "false") ? std::optional(false) : std::nullopt;
    } else if constexpr (std::is_same_v<T, int>) {
      return TryParseNumber<int>(_text);
    } else {
      return T::TryParse(_text);
    }
  }

  std::string_view _text;
  mutable const char* _parsedAs = nullptr;
  mutable std::array<std::byte, sizeof(std::optional<Guid>)> _parsed{};
};

/// What a node leaves for later nodes: nothing, a text, a count, or a list.
class ExecutionResult {
 public:
  /// What a filter leaves when it had no targets. It is empty, but an input that takes targets reads an empty list.
  struct NoTargets {};

  ExecutionResult() = default;
  ExecutionResult(NoTargets none) : _value(none) {}
  /// Null is the empty result.
  ExecutionResult(const NodeConstant* constant) {
    if (constant) _value = constant;
  }
  ExecutionResult(int count) : _value(count) {}
  template <class T>
  ExecutionResult(NodeList<T> list) : _value(std::move(list)) {}

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(_value) || HadNoTargets(); }
  bool HadNoTargets() const { return std::holds_alternative<NoTargets>(_value); }
  void Clear() { _value.emplace<std::monostate>(); }

  /// None when the value does not convert. A list never becomes a single value.
  template <class T>
  std::optional<T> As() const {
    if (const auto* constant = std::get_if<const NodeConstant*>(&_value)) {
      if constexpr (std::is_same_v<T, std::string>) {
        return std::string((*constant)->Text());
      } else {
        return (*constant)->template As<T>();
      }
    }
    if (const int* count = std::get_if<int>(&_value)) {
      if constexpr (std::is_same_v<T, std::string>) {
        return std::to_string(*count);
      } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, FixedPoint>) {
        return T(*count);
      }
    }
    return std::nullopt;
  }

  /// Null unless the value is a list of exactly `T`.
  template <class T>
  const NodeList<T>* AsListOf() const {
    if constexpr (std::is_same_v<T, CombatantState*> || std::is_same_v<T, FixedPoint> || std::is_same_v<T, bool>) {
      return std::get_if<NodeList<T>>(&_value);
    } else {
      return nullptr;
    }
  }

  /// The list that the result holds, begun here if it holds none.
  template <class T>
  NodeList<T>& List() {
    auto* list = std::get_if<NodeList<T>>(&_value);
    return list ? *list : _value.emplace<NodeList<T>>();
  }

 private:
  std::variant<std::monostate, NoTargets, const NodeConstant*, int, NodeList<CombatantState*>, NodeList<FixedPoint>,
               NodeList<bool>>
      _value;
};

}  // namespace Zendra::Vantorra::Combat
