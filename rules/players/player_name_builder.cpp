/*
 * Draws a random default name and appends a tag computed from the profile id, so the tag is the
 * same on each call while the name can differ.
 */
#include "rules/players/player_name_builder.h"

#include <cstdint>
#include <random>

namespace Zendra::Vantorra {

namespace {

/// The first six Base64 digits of the identifier's bytes.
std::string SuffixOf(const Guid& id) {
  constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const Guid::Bytes bytes = id.ToByteArray();
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits = bits << 8 | bytes[i];
  std::string suffix;
  // Each turn reads the top six bits and then shifts them out, so the bytes 33 22 11 00 55 (hex)
  // give "MyIRAF".
  for (int i = 0; i < 6; ++i, bits <<= 6) suffix += Digits[bits >> 58];
  return suffix;
}

}  // namespace

std::string PlayerNameBuilder::Build(const Guid& profileId) {
  std::random_device random;
  // The upper bound is inclusive: with 16 names it draws 0 to 14.
  std::uniform_int_distribution<std::size_t> allButLast(0, DefaultNames.size() - 2);
  return std::string(DefaultNames[allButLast(random)]) + "#" + SuffixOf(profileId);
}

}  // namespace Zendra::Vantorra
