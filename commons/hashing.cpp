#include "commons/hashing.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>

#include "commons/errors.h"
#include "commons/system/files.h"

namespace Zendra::Commons::System {

namespace {

/// Looking an algorithm up costs more than hashing a short text, so each thread keeps what it has looked up, and one
/// context to hash with.
class Digester {
 public:
  const EVP_MD* Find(const char* name) {
    for (const auto& [known, algorithm] : _algorithms) {
      if (std::strcmp(known, name) == 0) return algorithm.get();
    }
    EVP_MD* algorithm = EVP_MD_fetch(nullptr, name, nullptr);
    if (algorithm) _algorithms.emplace_back(name, Algorithm(algorithm, EVP_MD_free));
    return algorithm;
  }

  EVP_MD_CTX* Context() const { return _context.get(); }

 private:
  using Algorithm = std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)>;

  std::vector<std::pair<const char*, Algorithm>> _algorithms;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

thread_local Digester DigesterOfThread;

[[noreturn]] void Unavailable(const char* algorithm) {
  throw NotSupportedException(fmt::format("The hash algorithm {} is not available.", algorithm));
}

/// MD5 by hand: battles derive their ids from short texts, and for those the library's dispatch costs more than the
/// digest itself.
class Md5 {
 public:
  static std::vector<std::uint8_t> Digest(std::string_view data) {
    Md5 md5;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    const std::size_t whole = data.size() / 64 * 64;
    for (std::size_t at = 0; at < whole; at += 64) md5.Block(bytes + at);

    // The rest, a one bit, zeros, and the length in bits, to fill one or two blocks.
    std::array<std::uint8_t, 128> tail{};
    const std::size_t rest = data.size() - whole;
    std::copy_n(bytes + whole, rest, tail.begin());
    tail[rest] = 0x80;
    const std::size_t size = rest < 56 ? 64 : 128;
    const std::uint64_t bits = std::uint64_t{data.size()} * 8;
    for (std::size_t i = 0; i < 8; ++i) tail[size - 8 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    for (std::size_t at = 0; at < size; at += 64) md5.Block(tail.data() + at);

    std::vector<std::uint8_t> digest(16);
    for (std::size_t i = 0; i < 16; ++i) digest[i] = static_cast<std::uint8_t>(md5._state[i / 4] >> (8 * (i % 4)));
    return digest;
  }

 private:
  static constexpr std::array<std::uint32_t, 64> Sines{
      0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
      0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
      0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
      0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
      0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
      0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
      0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
      0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

  void Block(const std::uint8_t* bytes) {
    std::array<std::uint32_t, 16> words;
    std::memcpy(words.data(), bytes, sizeof words);
    if constexpr (std::endian::native != std::endian::little) {
      for (std::uint32_t& word : words) {
        word = (word >> 24) | ((word >> 8) & 0xff00) | ((word << 8) & 0xff0000) | (word << 24);
      }
    }
    auto [a, b, c, d] = _state;
    // Four steps at a time, so that each step's shift is a constant and the roles need no moves.
    const auto step = [&words](std::uint32_t& first, std::uint32_t second, std::uint32_t mixed, std::size_t i,
                               std::size_t word, int shift) {
      first = second + std::rotl(first + mixed + Sines[i] + words[word], shift);
    };
    for (std::size_t i = 0; i < 16; i += 4) {
      step(a, b, (b & c) | (~b & d), i, i, 7);
      step(d, a, (a & b) | (~a & c), i + 1, i + 1, 12);
      step(c, d, (d & a) | (~d & b), i + 2, i + 2, 17);
      step(b, c, (c & d) | (~c & a), i + 3, i + 3, 22);
    }
    for (std::size_t i = 16; i < 32; i += 4) {
      step(a, b, (d & b) | (~d & c), i, (5 * i + 1) % 16, 5);
      step(d, a, (c & a) | (~c & b), i + 1, (5 * i + 6) % 16, 9);
      step(c, d, (b & d) | (~b & a), i + 2, (5 * i + 11) % 16, 14);
      step(b, c, (a & c) | (~a & d), i + 3, (5 * i + 16) % 16, 20);
    }
    for (std::size_t i = 32; i < 48; i += 4) {
      step(a, b, b ^ c ^ d, i, (3 * i + 5) % 16, 4);
      step(d, a, a ^ b ^ c, i + 1, (3 * i + 8) % 16, 11);
      step(c, d, d ^ a ^ b, i + 2, (3 * i + 11) % 16, 16);
      step(b, c, c ^ d ^ a, i + 3, (3 * i + 14) % 16, 23);
    }
    for (std::size_t i = 48; i < 64; i += 4) {
      step(a, b, c ^ (b | ~d), i, (7 * i) % 16, 6);
      step(d, a, b ^ (a | ~c), i + 1, (7 * i + 7) % 16, 10);
      step(c, d, a ^ (d | ~b), i + 2, (7 * i + 14) % 16, 15);
      step(b, c, d ^ (c | ~a), i + 3, (7 * i + 21) % 16, 21);
    }
    _state[0] += a;
    _state[1] += b;
    _state[2] += c;
    _state[3] += d;
  }

  std::array<std::uint32_t, 4> _state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
};

}  // namespace

struct IncrementalHash::Context {
  EVP_MD_CTX* Digest;
};

void IncrementalHash::Release::operator()(Context* context) const {
  EVP_MD_CTX_free(context->Digest);
  delete context;
}

IncrementalHash::IncrementalHash(const char* algorithm)
    : _algorithm(algorithm), _context(new Context{EVP_MD_CTX_new()}) {
  const EVP_MD* found = DigesterOfThread.Find(algorithm);
  if (!found || !_context->Digest || !EVP_DigestInit_ex2(_context->Digest, found, nullptr)) Unavailable(algorithm);
}

void IncrementalHash::Add(std::string_view bytes) {
  if (!_context) throw InvalidOperationException("The hash is finished.");
  if (!EVP_DigestUpdate(_context->Digest, bytes.data(), bytes.size())) Unavailable(_algorithm);
}

std::string IncrementalHash::FinishToHex() {
  if (!_context) throw InvalidOperationException("The hash is finished.");
  std::vector<std::uint8_t> digest(EVP_MAX_MD_SIZE);
  unsigned size = 0;
  if (!EVP_DigestFinal_ex(_context->Digest, digest.data(), &size)) Unavailable(_algorithm);
  _context.reset();
  digest.resize(size);
  return ToHex(digest);
}

IncrementalHash HashStrategy::Begin() const { return IncrementalHash(_algorithm); }

std::string HashStrategy::HashFileToHex(const std::filesystem::path& file) const {
  IncrementalHash hash = Begin();
  if (!TryReadFileInPieces(file, [&](std::string_view piece) { hash.Add(piece); })) {
    throw FileNotFoundException(fmt::format("Could not find file '{}'.", file.string()));
  }
  return hash.FinishToHex();
}

std::vector<std::uint8_t> HashStrategy::Hash(std::string_view data) const {
  if (std::strcmp(_algorithm, "MD5") == 0) return Md5::Digest(data);
  const EVP_MD* algorithm = DigesterOfThread.Find(_algorithm);
  EVP_MD_CTX* context = DigesterOfThread.Context();
  std::vector<std::uint8_t> digest(EVP_MAX_MD_SIZE);
  unsigned size = 0;
  if (!algorithm || !context || !EVP_DigestInit_ex2(context, algorithm, nullptr) ||
      !EVP_DigestUpdate(context, data.data(), data.size()) || !EVP_DigestFinal_ex(context, digest.data(), &size)) {
    Unavailable(_algorithm);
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
