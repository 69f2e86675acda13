#include "commons/guid.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "commons/errors.h"
#include "commons/hashing.h"
#include "commons/text.h"

namespace Zendra::Commons::System {
namespace {

thread_local std::shared_ptr<GuidProvider> InstancePerThread;

constexpr std::string_view HexDigits = "0123456789abcdefABCDEF";

Guid FromFirstBytes(const std::vector<std::uint8_t>& source) {
  Guid::Bytes bytes;
  std::copy_n(source.begin(), bytes.size(), bytes.begin());
  return Guid::FromBytes(bytes);
}

/// The digits of a text that fits the pattern, in which "#" stands for a digit; else nothing.
std::string DigitsOf(std::string_view text, std::string_view pattern) {
  std::string digits;
  if (text.size() != pattern.size()) return {};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (pattern[i] == '#') {
      digits += text[i];
    } else if (pattern[i] != text[i]) {
      return {};
    }
  }
  return digits;
}

/// The digits of "{0x1,0x2,0x3,{0x4,0x5,0x6,0x7,0x8,0x9,0xa,0xb}}", each number padded to its width.
std::string DigitsOfStructure(std::string_view source) {
  std::string compact = ToLower(source);
  std::erase(compact, ' ');
  std::string_view text = compact;
  std::string digits;
  for (int field = 0; field < 11; ++field) {
    const std::string_view prefix = field == 0 ? "{0x" : field == 3 ? ",{0x" : ",0x";
    const std::size_t width = field == 0 ? 8 : field < 3 ? 4 : 2;
    if (!text.starts_with(prefix)) return {};
    text.remove_prefix(prefix.size());
    const std::size_t length = text.find_first_not_of(HexDigits);
    if (length == 0 || length > width) return {};
    digits.append(width - length, '0').append(text.substr(0, length));
    text.remove_prefix(length);
  }
  return text == "}}" ? digits : std::string();
}

std::string DigitsOfAnyForm(std::string_view text) {
  if (text.size() == 32) return std::string(text);
  if (text.find(',') != std::string_view::npos) return DigitsOfStructure(text);
  if ((text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')'))) {
    text = text.substr(1, text.size() - 2);
  }
  return DigitsOf(text, "########-####-####-####-############");
}

}  // namespace

Guid::Bytes Guid::ToByteArray() const {
  Bytes bytes;
  for (int i = 0; i < 8; ++i) {
    bytes[FrontOrder[i]] = static_cast<std::uint8_t>(_front >> (56 - 8 * i));
    bytes[8 + i] = static_cast<std::uint8_t>(_back >> (56 - 8 * i));
  }
  return bytes;
}

Guid Guid::Parse(std::string_view text) {
  if (const auto guid = TryParse(text)) return *guid;
  throw FormatException(fmt::format("'{}' is not a GUID.", text));
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
  const std::string digits = DigitsOfAnyForm(Trim(text));
  if (digits.size() != 32 || digits.find_first_not_of(HexDigits) != std::string::npos) return std::nullopt;
  Guid guid;
  std::from_chars(digits.data(), digits.data() + 16, guid._front, 16);
  std::from_chars(digits.data() + 16, digits.data() + 32, guid._back, 16);
  return guid;
}

Guid Guid::NewGuid() {
  auto bytes = RandomBytes(16);
  // Version 4, in the standard variant.
  bytes[7] = (bytes[7] & 0x0F) | 0x40;
  bytes[8] = (bytes[8] & 0x3F) | 0x80;
  return FromFirstBytes(bytes);
}

Guid Guid::Hash(std::string_view text) { return text.empty() ? Empty : FromFirstBytes(HashStrategy::Md5().Hash(text)); }

// Written by hand: battles derive many ids from this text, and a formatting library costs several times as much.
std::string Guid::ToString() const {
  std::string text(36, '-');
  const auto write = [&text](std::size_t at, std::uint64_t value, int digits) {
    for (int i = digits - 1; i >= 0; --i, value >>= 4) text[at + i] = HexDigits[value & 0xF];
  };
  write(0, _front >> 32, 8);
  write(9, _front >> 16, 4);
  write(14, _front, 4);
  write(19, _back >> 48, 4);
  write(24, _back, 12);
  return text;
}

Guid AsGuid(std::string_view text) {
  const auto parsed = Guid::TryParse(text);
  return parsed ? *parsed : Guid::Hash(text);
}

GuidProvider& GuidProvider::Current() {
  if (!InstancePerThread) InstancePerThread = std::make_shared<GuidProvider>();
  return *InstancePerThread;
}

void GuidProvider::SetCurrent(std::shared_ptr<GuidProvider> provider) { InstancePerThread = std::move(provider); }

}  // namespace Zendra::Commons::System
