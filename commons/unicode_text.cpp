/*
 * Compares and trims UTF-8 text with ICU. Comparison tries identical bytes and plain ASCII first,
 * and converts to UTF-16 for case folding only when neither settles it. Trimming decodes in place
 * and returns a view into the caller's text, which must outlive it.
 */
#include "commons/unicode_text.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "commons/text.h"

namespace Zendra::Commons::System {
namespace {

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// None when the text is no UTF-8.
std::optional<std::u16string> ToUtf16(std::string_view utf8) {
  // UTF-16 never needs more units than UTF-8 has bytes, so this is room enough; the real length is
  // cut to below.
  std::u16string text(utf8.size(), u'\0');
  std::int32_t length = 0;
  UErrorCode error = U_ZERO_ERROR;
  u_strFromUTF8(reinterpret_cast<UChar*>(text.data()), static_cast<std::int32_t>(text.size()), &length, utf8.data(),
                static_cast<std::int32_t>(utf8.size()), &error);
  // A text that fills the buffer exactly leaves no room for a terminator, which is a warning to
  // ICU and no failure.
  if (U_FAILURE(error)) return std::nullopt;
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace

bool EqualsInAnyCase(std::string_view a, std::string_view b) {
  if (a == b) return true;
  if (IsAscii(a) && IsAscii(b)) return EqualsIgnoreCase(a, b);
  const auto wideA = ToUtf16(a), wideB = ToUtf16(b);
  if (!wideA || !wideB) return EqualsIgnoreCase(a, b);
  UErrorCode error = U_ZERO_ERROR;
  const auto order =
      u_strCaseCompare(reinterpret_cast<const UChar*>(wideA->data()), static_cast<std::int32_t>(wideA->size()),
                       reinterpret_cast<const UChar*>(wideB->data()), static_cast<std::int32_t>(wideB->size()),
                       U_FOLD_CASE_DEFAULT, &error);
  return U_SUCCESS(error) && order == 0;
}

std::string_view TrimWhiteSpace(std::string_view utf8) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto length = static_cast<std::int32_t>(utf8.size());
  std::int32_t start = 0;
  // The start moves on only after a whole white space character, so a break leaves it at the first
  // character to keep.
  for (std::int32_t next = 0; next < length; start = next) {
    UChar32 c = 0;
    U8_NEXT(bytes, next, length, c);
    // A negative value marks malformed bytes, which end the trimming and are kept.
    if (c < 0 || !u_isUWhiteSpace(c)) break;
  }
  std::int32_t end = length;
  // Going back stops at the start found above, so a text of white space alone gives an empty view.
  // For " a " the start is 1 and the end 2.
  for (std::int32_t previous = length; previous > start; end = previous) {
    UChar32 c = 0;
    U8_PREV(bytes, 0, previous, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
  }
  return utf8.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

}  // namespace Zendra::Commons::System
