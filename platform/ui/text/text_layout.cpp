/*
 * Turns tagged UTF-8 into letters with tints, then breaks them into lines. The tag readers advance
 * the view just on a match, while TakeCodePoint consumes at least one byte, so the parsing loop
 * ends. TextLayout::Of walks the letters and goes back to the end of the last whole word when a
 * line overflows.
 */
#include "platform/ui/text/text_layout.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "platform/ui/text/font.h"

namespace Zendra::Vantorra::Platform {
namespace {

constexpr std::string_view OpeningTag = "<color=#";
constexpr std::string_view ClosingTag = "</color>";
constexpr char32_t ReplacementLetter = 0xFFFD;

std::optional<glm::vec3> TakeOpeningTag(std::string_view& text) {
  if (!text.starts_with(OpeningTag)) return std::nullopt;
  const char* digits = text.data() + OpeningTag.size();
  const char* end = text.data() + text.size();
  unsigned value = 0;
  const char* after = std::from_chars(digits, end, value, 16).ptr;
  const auto count = after - digits;
  if (after == end || *after != '>' || (count != 3 && count != 6)) return std::nullopt;
  text.remove_prefix(after + 1 - text.data());
  const auto bits = count / 3 * 4;
  const unsigned mask = (1u << bits) - 1;
  // For f80 the count is 3, bits is 4 and mask is 15, which gives (15, 8, 0) / 15.
  return glm::vec3(value >> 2 * bits, value >> bits & mask, value & mask) / static_cast<float>(mask);
}

bool TakeClosingTag(std::string_view& text) {
  if (!text.starts_with(ClosingTag)) return false;
  text.remove_prefix(ClosingTag.size());
  return true;
}

char32_t TakeCodePoint(std::string_view& text) {
  const auto first = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(first);
  if (length == 0) return first;
  if (length == 1 || length > 4) return ReplacementLetter;
  char32_t code = first & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the view, to be read as the start of the next letter.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return ReplacementLetter;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

}  // namespace

std::vector<Letter> ParseRichText(std::string_view text) {
  std::vector<Letter> letters;
  std::vector<glm::vec3> tints;
  while (!text.empty()) {
    if (const auto tint = TakeOpeningTag(text)) {
      tints.push_back(*tint);
    } else if (TakeClosingTag(text)) {
      // A closing tag without an opening one vanishes; a nested one brings back the outer tint.
      if (!tints.empty()) tints.pop_back();
    } else if (const char32_t code = TakeCodePoint(text); code >= U' ' || code == U'\n' || code == U'\t') {
      letters.push_back({code == U'\t' ? U' ' : code, tints.empty() ? std::nullopt : std::optional(tints.back())});
    }
  }
  return letters;
}

std::string WithoutTags(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    if (TakeOpeningTag(text) || TakeClosingTag(text)) continue;
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

TextLayout TextLayout::Of(const std::vector<Letter>& letters, const Font& font, float maxWidth) {
  TextLayout layout;
  layout.Offsets.resize(letters.size());
  // The bound includes the size itself, so an empty text or a final newline still yields an empty
  // line.
  for (std::size_t next = 0; next <= letters.size();) {
    Line line{next, next};
    std::optional<Line> upToLastSpace;
    float pen = 0;
    for (;; ++next) {
      if (next == letters.size() || letters[next].Code == U'\n') {
        ++next;
        break;
      }
      const char32_t code = letters[next].Code;
      if (next > line.Begin) pen += font.Kerning(letters[next - 1].Code, code);
      layout.Offsets[next] = pen;
      pen += font.Advance(code);
      if (code == U' ') {
        if (line.End > line.Begin) upToLastSpace = line;
      } else if (pen <= maxWidth || line.End == line.Begin) {
        // The first visible letter is accepted however wide it is, so a line cannot stall.
        line.End = next + 1;
        line.Width = pen;
      } else {
        layout.SplitsWord |= !upToLastSpace;
        // With advances of 0.5, no kerning and a maxWidth of 2, the d of "ab cd" reaches 2.5, so
        // the line falls back to "ab" and c gets a new offset of 0.
        line = upToLastSpace.value_or(line);
        // The overflowing letter is no space, so this stops there at the latest.
        for (next = line.End; letters[next].Code == U' ';) ++next;
        break;
      }
    }
    layout.Width = std::max(layout.Width, line.Width);
    layout.Lines.push_back(line);
  }
  return layout;
}

}  // namespace Zendra::Vantorra::Platform
