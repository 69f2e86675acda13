#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "commons/date_time.h"
#include "commons/json/json.h"
#include "commons/repositories/cache.h"
#include "foundation/cache/preferences.h"

namespace Zendra::Vantorra::Game {

/// Keeps values as JSON in the preferences. Only an entry with an expiry that lies ahead is valid.
class PreferenceCache {
 public:
  static constexpr const char* ExpirationKeySuffix = "_ExpirationDate";

  explicit PreferenceCache(Preferences& preferences) : _preferences(preferences) {}

  /// Without an expiry, an earlier one of that key still holds.
  void Set(const std::string& key, const Json& value, std::optional<DateTime> expiry);
  /// Null when the entry is not valid.
  Json Get(const std::string& key) const;
  /// None when the key is absent, otherwise what `Get` gives.
  std::optional<Json> TryGetValue(const std::string& key) const;
  bool HasValidValue(const std::string& key) const;
  /// The expiry stays.
  void Delete(const std::string& key);
  bool ContainsKey(const std::string& key) const;

 private:
  Preferences& _preferences;
};

/// The cache whose entries outlive the run.
class PreferenceCacheWrapper final : public CacheBase {
 public:
  explicit PreferenceCacheWrapper(Preferences& preferences) : _preferenceCache(preferences) {}

  void Delete(const std::string& key) override;
  bool ContainsKey(const std::string& key) override;

 private:
  void SetValue(const std::string& key, const Json& value, std::optional<TimeSpan> expiration) override;
  Json GetValue(const std::string& key) override;

  PreferenceCache _preferenceCache;
};

}  // namespace Zendra::Vantorra::Game
