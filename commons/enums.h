#pragma once

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "commons/errors.h"

namespace Zendra::Commons::System {

namespace EnumDetail {

struct Member {
  std::string_view Name;
  std::int64_t Number;
};

template <template <class...> class List, class... Descriptors>
constexpr auto Collect(List<Descriptors...>) {
  return std::array<Member, sizeof...(Descriptors)>{
      Member{Descriptors::name, static_cast<std::int64_t>(Descriptors::value)}...};
}

template <class E>
inline constexpr auto Members = Collect(boost::describe::describe_enumerators<E>());

std::string NameOf(std::span<const Member> members, std::int64_t number);
std::optional<std::int64_t> NumberOf(std::span<const Member> members, std::string_view text);

}  // namespace EnumDetail

template <class E>
concept DescribedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

/// The member's name; a value that has none gives its number.
template <DescribedEnum E>
std::string EnumName(E value) {
  return EnumDetail::NameOf(EnumDetail::Members<E>, static_cast<std::int64_t>(value));
}

/// Reads a member's name in any letter case, or a number.
template <DescribedEnum E>
std::optional<E> TryParseEnum(std::string_view text) {
  const auto number = EnumDetail::NumberOf(EnumDetail::Members<E>, text);
  return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

template <DescribedEnum E>
E ParseEnum(std::string_view text) {
  if (const auto value = TryParseEnum<E>(text)) return *value;
  throw ArgumentException("Requested value '" + std::string(text) + "' was not found.", "text");
}

/// Every member, in the order of declaration.
template <DescribedEnum E>
constexpr auto EnumValues() {
  std::array<E, EnumDetail::Members<E>.size()> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(EnumDetail::Members<E>[i].Number);
  return values;
}

}  // namespace Zendra::Commons::System
