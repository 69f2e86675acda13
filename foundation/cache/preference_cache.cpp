/*
 * Stores each value as JSON text under its key and its expiry under a second, suffixed key.
 * Reading checks the expiry first and gives null for an entry that is not valid. The wrapper turns
 * lifetimes into points in time and holds one lock for the whole of each operation.
 */
#include "foundation/cache/preference_cache.h"

#include <mutex>

#include "commons/errors.h"

namespace Zendra::Vantorra::Game {

void PreferenceCache::Set(const std::string& key, const Json& value, std::optional<DateTime> expiry) {
  // Null is what `Get` answers for an invalid entry, so it cannot be stored as a value.
  if (value.is_null()) throw ArgumentNullException("value");
  _preferences.Set(key, DumpJson(value));
  if (expiry) _preferences.Set(key + ExpirationKeySuffix, expiry->ToUniversalSortableString());
}

Json PreferenceCache::Get(const std::string& key) const {
  return HasValidValue(key) ? ParseJson(*_preferences.Get(key)) : Json();
}

std::optional<Json> PreferenceCache::TryGetValue(const std::string& key) const {
  if (!ContainsKey(key)) return std::nullopt;
  // An expired entry gives an optional that holds a null value, not an empty optional.
  return std::make_optional<Json>(Get(key));
}

bool PreferenceCache::HasValidValue(const std::string& key) const {
  const auto expiry = DateTime::TryParse(_preferences.Get(key + ExpirationKeySuffix).value_or(""));
  // The comparison is strict: an entry is no longer valid at the very moment of its expiry.
  return ContainsKey(key) && expiry && SystemClock::UtcNow() < *expiry;
}

void PreferenceCache::Delete(const std::string& key) { _preferences.Delete(key); }

bool PreferenceCache::ContainsKey(const std::string& key) const { return _preferences.Get(key).has_value(); }

void PreferenceCacheWrapper::Delete(const std::string& key) {
  const std::scoped_lock lock(Mutex());
  _preferenceCache.Delete(key);
}

bool PreferenceCacheWrapper::ContainsKey(const std::string& key) {
  const std::scoped_lock lock(Mutex());
  return _preferenceCache.ContainsKey(key);
}

void PreferenceCacheWrapper::SetValue(const std::string& key, const Json& value, std::optional<TimeSpan> expiration) {
  const std::scoped_lock lock(Mutex());
  _preferenceCache.Set(key, value, expiration ? std::optional(SystemClock::UtcNow() + *expiration) : std::nullopt);
}

Json PreferenceCacheWrapper::GetValue(const std::string& key) {
  // One read looks up the expiry and the value separately, so the lock must span them all.
  const std::scoped_lock lock(Mutex());
  return _preferenceCache.Get(key);
}

}  // namespace Zendra::Vantorra::Game
