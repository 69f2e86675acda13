#pragma once

#include <fmt/format.h>

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

/// A 128-bit identifier. A new one is empty; identifiers are ordered as their texts are.
class Guid {
 public:
  using Bytes = std::array<std::uint8_t, 16>;

  static const Guid Empty;

  constexpr Guid() = default;

  /// The first three groups are little-endian, the rest is in the order of the text.
  static constexpr Guid FromBytes(const Bytes& bytes) {
    Guid guid;
    for (const int index : FrontOrder) guid._front = guid._front << 8 | bytes[index];
    for (int index = 8; index < 16; ++index) guid._back = guid._back << 8 | bytes[index];
    return guid;
  }
  Bytes ToByteArray() const;

  static Guid Parse(std::string_view text);
  static std::optional<Guid> TryParse(std::string_view text);
  /// A random identifier. Code that tests must predict asks `GuidProvider`.
  static Guid NewGuid();
  /// The MD5 digest of the text; empty for an empty text.
  static Guid Hash(std::string_view text);

  constexpr bool IsEmpty() const { return (_front | _back) == 0; }
  /// Lower case, with hyphens.
  std::string ToString() const;
  constexpr std::size_t GetHashCode() const { return (_front ^ (_front >> 32)) * 0x9E3779B97F4A7C15 ^ _back; }

  friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

 private:
  static constexpr std::array<int, 8> FrontOrder{3, 2, 1, 0, 5, 4, 7, 6};

  std::uint64_t _front = 0;
  std::uint64_t _back = 0;
};

inline constexpr Guid Guid::Empty{};

/// The identifier that the text spells, or else the text's hash.
Guid AsGuid(std::string_view text);

constexpr Guid AsGuid(std::int64_t number) {
  Guid::Bytes bytes{};
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(number >> (8 * i));
  return Guid::FromBytes(bytes);
}

constexpr bool IsNullOrEmpty(const std::optional<Guid>& guid) { return !guid || guid->IsEmpty(); }

/// The source of new identifiers, replaceable for the calling thread.
class GuidProvider {
 public:
  virtual ~GuidProvider() = default;
  virtual Guid GenerateNew() { return Guid::NewGuid(); }

  static Guid NewGuid() { return Current().GenerateNew(); }
  static GuidProvider& Current();
  static void SetCurrent(std::shared_ptr<GuidProvider> provider);
  static void Reset() { SetCurrent(nullptr); }
};

}  // namespace Zendra::Commons::System

template <>
struct std::hash<Zendra::Commons::System::Guid> {
  std::size_t operator()(const Zendra::Commons::System::Guid& guid) const { return guid.GetHashCode(); }
};

template <>
struct fmt::formatter<Zendra::Commons::System::Guid> : formatter<string_view> {
  auto format(const Zendra::Commons::System::Guid& guid, format_context& context) const {
    return formatter<string_view>::format(guid.ToString(), context);
  }
};
