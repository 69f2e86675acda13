#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

// Letter case and white space are those of ASCII, whatever the locale.
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Keeps empty pieces, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Form encoding: a blank becomes "+".
std::string UrlEncode(std::string_view text);
/// The encoding of one segment of a path: a blank becomes "%20".
std::string UrlEncodeSegment(std::string_view text);

/// None unless the whole text, white space aside, is a number that fits.
template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace Zendra::Commons::System
