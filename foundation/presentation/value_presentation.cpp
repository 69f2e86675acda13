/*
 * Turns numbers, time spans and names into text. The number overloads all end in the integer one,
 * which groups the digits.
 */
#include "foundation/presentation/value_presentation.h"

#include <cmath>
#include <cstddef>

#include <fmt/format.h>

#include "commons/text.h"

namespace Zendra::Vantorra::Game {
namespace {

std::string InGroups(std::string digits) {
  const std::size_t first = digits.starts_with('-') ? 1 : 0;
  // Works from the right, so an insertion does not shift the places still to come: "1234567"
  // becomes "1234 567", then "1 234 567". Counting from `first` keeps "-123" from becoming "-
  // 123".
  for (std::size_t end = digits.size(); end > first + 3;) digits.insert(end -= 3, " ");
  return digits;
}

void AppendTimeUnit(std::string& text, std::int64_t amount, char suffix) {
  // Leading units of zero are dropped, but once a larger unit is written, zeros stay, as in "26h
  // 00m 05s".
  if (amount <= 0 && text.empty()) return;
  text += fmt::format("{}{:02}{}", text.empty() ? "" : " ", amount, suffix);
}

}  // namespace

std::string ToPresentation(std::int64_t value) { return InGroups(std::to_string(value)); }

std::string ToPresentation(double value) { return ToPresentation(static_cast<std::int64_t>(std::llrint(value))); }

std::string ToPresentation(FixedPoint value) { return ToPresentation(Round(value).ToLong()); }

std::string ToPresentation(TimeSpan span) {
  std::string text;
  // Whole hours of the entire span, so that days run on into hours.
  AppendTimeUnit(text, span.Ticks() / TimeSpan::TicksPerHour, 'h');
  AppendTimeUnit(text, span.Minutes(), 'm');
  AppendTimeUnit(text, span.Seconds(), 's');
  return text;
}

std::string ToSnakeCase(std::string_view text) {
  std::string result;
  for (const char letter : text) {
    // Each capital after the first letter starts a word, so "ABc" gives "a_bc".
    if (letter >= 'A' && letter <= 'Z' && !result.empty()) result += '_';
    result += letter;
  }
  return ToLower(result);
}

}  // namespace Zendra::Vantorra::Game
