#pragma once

#include <atomic>
#include <boost/container/small_vector.hpp>
#include <cstddef>
#include <cstdint>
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

/// A text of an ability's graph. Graphs are shared by battles on any thread, so the text is converted to each plain
/// type when the graph is built, and to an enum at its first read as that enum.
class NodeConstant {
 public:
  explicit NodeConstant(std::string_view text)
      : _text(text),
        _int(TryParseNumber<int>(text)),
        _bool(ParseBool(text)),
        _fixedPoint(FixedPoint::TryParse(text)),
        _guid(Guid::TryParse(text)) {}
  NodeConstant(const NodeConstant& other)
      : _text(other._text),
        _int(other._int),
        _bool(other._bool),
        _fixedPoint(other._fixedPoint),
        _guid(other._guid),
        _enum(other._enum.load(std::memory_order_relaxed)) {}
  NodeConstant& operator=(const NodeConstant&) = delete;

  std::string_view Text() const { return _text; }

  /// None when the text is not a `T`.
  template <class T>
  std::optional<T> As() const {
    if constexpr (std::is_enum_v<T>) {
      return AsEnum<T>();
    } else if constexpr (std::is_same_v<T, bool>) {
      return _bool;
    } else if constexpr (std::is_same_v<T, int>) {
      return _int;
    } else if constexpr (std::is_same_v<T, FixedPoint>) {
      return _fixedPoint;
    } else {
      static_assert(std::is_same_v<T, Guid>, "A constant converts to no other type.");
      return _guid;
    }
  }

 private:
  static std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    return EqualsIgnoreCase(Trim(text), "false") ? std::optional(false) : std::nullopt;
  }

  /// The last enum conversion is kept in one word: the enum's tag, whether the text converted, and the value. Battles
  /// that read the text as different enums on two threads at once only convert it again.
  template <class T>
  std::optional<T> AsEnum() const {
    static_assert(sizeof(T) <= sizeof(std::int32_t));
    static const std::uint64_t tag = std::uint64_t{NextEnumTag()} << 33;
    constexpr std::uint64_t converted = std::uint64_t{1} << 32;
    const std::uint64_t cached = _enum.load(std::memory_order_relaxed);
    if ((cached & ~(converted | 0xFFFFFFFFu)) == tag) {
      if (!(cached & converted)) return std::nullopt;
      return static_cast<T>(static_cast<std::int32_t>(static_cast<std::uint32_t>(cached)));
    }
    const std::optional<T> value = TryParseEnum<T>(_text);
    const auto number = static_cast<std::uint32_t>(value ? static_cast<std::int32_t>(*value) : 0);
    _enum.store(tag | (value ? converted : 0) | number, std::memory_order_relaxed);
    return value;
  }

  /// A number for each enum type that is read from constants, from 1.
  static std::uint32_t NextEnumTag();

  std::string_view _text;
  std::optional<int> _int;
  std::optional<bool> _bool;
  std::optional<FixedPoint> _fixedPoint;
  std::optional<Guid> _guid;
  mutable std::atomic<std::uint64_t> _enum{0};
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
