#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

class IncrementalHash;

/// A digest algorithm, for any thread.
class HashStrategy {
 public:
  static HashStrategy Md5() { return HashStrategy("MD5"); }
  static HashStrategy Sha256() { return HashStrategy("SHA256"); }

  std::vector<std::uint8_t> Hash(std::string_view data) const;
  std::string HashToHex(std::string_view data) const;
  /// Reads the file a piece at a time. A missing file is a `FileNotFoundException`.
  std::string HashFileToHex(const std::filesystem::path& file) const;
  /// For bytes that come in pieces.
  IncrementalHash Begin() const;

 private:
  explicit HashStrategy(const char* algorithm) : _algorithm(algorithm) {}

  const char* _algorithm;
};

/// The digest of bytes that are added a piece at a time. For one thread at a time.
class IncrementalHash {
 public:
  void Add(std::string_view bytes);
  /// Of all that was added; nothing can be added after it.
  std::string FinishToHex();

 private:
  friend class HashStrategy;
  struct Context;
  struct Release {
    void operator()(Context* context) const;
  };

  explicit IncrementalHash(const char* algorithm);

  const char* _algorithm;
  std::unique_ptr<Context, Release> _context;
};

/// Lower case.
std::string ToHex(std::span<const std::uint8_t> bytes);
/// From the cryptographic source.
std::vector<std::uint8_t> RandomBytes(std::size_t count);

/// Builds a hash code from those of several values. The result holds for one run only.
class HashCodeGenerator {
 public:
  template <class T>
  static HashCodeGenerator Hash(const T& value) {
    return HashCodeGenerator().And(value);
  }
  template <class Range>
  static HashCodeGenerator HashEach(const Range& sequence) {
    return HashCodeGenerator().AndEach(sequence);
  }

  template <class T>
  [[nodiscard]] HashCodeGenerator And(const T& value, std::uint32_t prime = 23) const {
    HashCodeGenerator next;
    next._value = (_value == 0 ? 17 : _value * prime) + GetHash(value);
    return next;
  }
  template <class Range>
  [[nodiscard]] HashCodeGenerator AndEach(const Range& sequence) const {
    HashCodeGenerator next = *this;
    for (const auto& item : sequence) next = next.And(item, 31);
    return next;
  }

  int GetHashCode() const { return static_cast<int>(_value); }

 private:
  template <class T>
  static std::uint32_t GetHash(const T& value) {
    if constexpr (requires { value.has_value(); }) {
      return value ? GetHash(*value) : 0;
    } else {
      return static_cast<std::uint32_t>(std::hash<T>()(value));
    }
  }

  std::uint32_t _value = 0;
};

}  // namespace Zendra::Commons::System
