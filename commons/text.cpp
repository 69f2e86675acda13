/*
 * Text helpers that work byte by byte, so bytes outside ASCII pass through case changes unaltered.
 * Comparison and case changes share one pair of letter functions, and form encoding is segment
 * encoding with its blanks rewritten.
 */
#include "commons/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zendra::Commons::System {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
  // When all is white space the search gives npos, which min cuts down to the size, so nothing
  // remains.
  text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
  // On an empty text npos + 1 wraps to 0, which gives an empty result.
  return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // The rest after the last separator is added below: "a,,b" gives "a", "" and "b", and "a," gives
  // "a" and "".
  for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty pattern would match at 0 for ever, so it leaves the text as it is. Inserted text is
  // not searched again: "a" to "aa" turns "aba" into "aabaa".
  for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

// A plus sign in the text is "%2B" by now, so each "+" in the result stands for a blank.
std::string UrlEncode(std::string_view text) { return ReplaceAll(UrlEncodeSegment(text), "%20", "+"); }

std::string UrlEncodeSegment(std::string_view text) {
  std::string result;
  for (const char c : text) {
    // The two cases differ only for ASCII letters.
    const bool isPlain = Lower(c) != Upper(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
    // A negative char would be formatted with a minus sign, hence the cast: the bytes of "é"
    // become "%C3%A9".
    result += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return result;
}

}  // namespace Zendra::Commons::System
