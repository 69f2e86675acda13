#include "commons/hashing.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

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
