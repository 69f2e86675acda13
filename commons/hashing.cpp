#include "commons/hashing.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "commons/errors.h"

namespace Zendra::Commons::System {

std::vector<std::uint8_t> HashStrategy::Hash(std::string_view data) const {
  std::vector<std::uint8_t> digest(EVP_MAX_MD_SIZE);
  std::size_t size = 0;
  if (!EVP_Q_digest(nullptr, _algorithm, nullptr, data.data(), data.size(), digest.data(), &size)) {
    throw NotSupportedException(fmt::format("The hash algorithm {} is not available.", _algorithm));
  }
  digest.resize(size);
  return digest;
}

std::string HashStrategy::HashToHex(std::string_view data) const { return ToHex(Hash(data)); }

std::string ToHex(std::span<const std::uint8_t> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::vector<std::uint8_t> RandomBytes(std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  if (RAND_bytes_ex(nullptr, bytes.data(), count, 0) != 1) throw IOException("The random source failed.");
  return bytes;
}

}  // namespace Zendra::Commons::System
