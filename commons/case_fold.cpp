#include "commons/case_fold.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace Zendra::Commons::System {
namespace {

/// Where capitals and small letters alternate, the capital is the even one (or the odd one, `isOddUpper`).
struct Alternating {
  char32_t First, Last;
  bool IsOddUpper = false;
};

constexpr Alternating AlternatingRanges[] = {
    {0x0100, 0x012F}, {0x0132, 0x0137}, {0x0139, 0x0148, true}, {0x014A, 0x0177}, {0x0179, 0x017E, true},
    {0x0182, 0x0185}, {0x01A0, 0x01A5}, {0x01CD, 0x01DC, true}, {0x01DE, 0x01EF}, {0x01F8, 0x021F},
    {0x0222, 0x0233}, {0x0246, 0x024F}, {0x0370, 0x0373},       {0x0376, 0x0377}, {0x03D8, 0x03EF},
    {0x03F7, 0x03F8}, {0x03FA, 0x03FB}, {0x0460, 0x0481},       {0x048A, 0x04BF}, {0x04C1, 0x04CE, true},
    {0x04D0, 0x052F}, {0x1E00, 0x1E95}, {0x1EA0, 0x1EFF},
};

/// Letters whose folded form lies elsewhere: variant forms fold to their usual letter. The Turkish dotted capital
/// and dotless small i are letters of their own, so neither meets the ASCII i.
constexpr std::pair<char32_t, char32_t> Singles[] = {
    {0x00B5, 0x03BC}, {0x0178, 0x00FF}, {0x017F, 0x0073}, {0x0386, 0x03AC}, {0x038C, 0x03CC},
    {0x038E, 0x03CD}, {0x038F, 0x03CE}, {0x03C2, 0x03C3}, {0x03CF, 0x03D7}, {0x03D0, 0x03B2},
    {0x03D1, 0x03B8}, {0x03D5, 0x03C6}, {0x03D6, 0x03C0}, {0x03F0, 0x03BA}, {0x03F1, 0x03C1},
    {0x03F4, 0x03B8}, {0x03F5, 0x03B5}, {0x04C0, 0x04CF}, {0x1E9E, 0x00DF},
};

char32_t Fold(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
  if ((c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) || (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) ||
      (c >= 0x0410 && c <= 0x042F)) {
    return c + 0x20;
  }
  if (c >= 0x0388 && c <= 0x038A) return c + 0x25;
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
  for (const auto& [from, to] : Singles) {
    if (c == from) return to;
  }
  for (const Alternating& range : AlternatingRanges) {
    if (c >= range.First && c <= range.Last) return (c % 2 == 1) == range.IsOddUpper ? c + 1 : c;
  }
  return c;
}

/// Takes one character from the front, or one byte where the text is no UTF-8; none for a byte that is kept.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
  // The letters that fold are all below U+2000, so longer sequences are copied as bytes.
  bool isWhole = length > 0 && length <= text.size();
  char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
  for (std::size_t i = 1; isWhole && i < length; ++i) {
    isWhole = (byte(i) & 0xC0) == 0x80;
    c = c << 6 | (byte(i) & 0x3F);
  }
  const std::size_t shortest = c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
  if (!isWhole || shortest != length) {
    text.remove_prefix(1);
    return std::nullopt;
  }
  text.remove_prefix(length);
  return c;
}

void Append(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | c >> 6);
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | c >> 12);
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string FoldCase(std::string_view utf8) {
  std::string folded;
  folded.reserve(utf8.size());
  while (!utf8.empty()) {
    const char kept = utf8.front();
    if (const auto c = TakeCharacter(utf8)) {
      Append(folded, Fold(*c));
    } else {
      folded += kept;
    }
  }
  return folded;
}

bool EqualsFoldingCase(std::string_view a, std::string_view b) { return a == b || FoldCase(a) == FoldCase(b); }

}  // namespace Zendra::Commons::System
