#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "commons/repositories/cache.h"
#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

/// Values that are valid until a date of the system clock. One that never had a date is never valid.
class MemoryCache {
 public:
  /// Without a date, the key keeps the one it had.
  void Set(const std::string& key, const Json& value, std::optional<DateTime> expirationDate);
  /// Null unless the value is valid.
  Json Get(const std::string& key) const { return HasValidValue(key) ? _values.at(key) : Json(); }
  bool HasValidValue(const std::string& key) const;
  /// Valid or not.
  bool ContainsKey(const std::string& key) const { return _values.contains(key); }
  void Delete(const std::string& key) { _values.erase(key); }

 private:
  std::unordered_map<std::string, Json> _values;
  std::unordered_map<std::string, DateTime> _expirationDates;
};

/// The application's `ICache`, for any thread.
class MemoryCacheWrapper final : public CacheBase {
 public:
  void Delete(const std::string& key) override;
  bool ContainsKey(const std::string& key) override;

 private:
  void SetValue(const std::string& key, const Json& value, std::optional<TimeSpan> expiration) override;
  Json GetValue(const std::string& key) override;

  MemoryCache _cache;
};

}  // namespace Zendra::Vantorra::Game
