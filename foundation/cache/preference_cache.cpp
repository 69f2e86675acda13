#include "foundation/cache/preference_cache.h"

#include "commons/errors.h"

namespace Zendra::Vantorra::Game {

void PreferenceCache::Set(const std::string& key, const Json& value, std::optional<DateTime> expiry) {
  if (value.is_null()) throw ArgumentNullException("value");
  _preferences.Set(key, DumpJson(value));
  if (expiry) _preferences.Set(key + ExpirationKeySuffix, expiry->ToUniversalSortableString());
}

Json PreferenceCache::Get(const std::string& key) const {
  return HasValidValue(key) ? ParseJson(*_preferences.Get(key)) : Json();
}

std::optional<Json> PreferenceCache::TryGetValue(const std::string& key) const {
  if (!ContainsKey(key)) return std::nullopt;
  return std::make_optional<Json>(Get(key));
}

bool PreferenceCache::HasValidValue(const std::string& key) const {
  const auto expiry = DateTime::TryParse(_preferences.Get(key + ExpirationKeySuffix).value_or(""));
  return ContainsKey(key) && expiry && SystemClock::UtcNow() < *expiry;
}

void PreferenceCache::Delete(const std::string& key) { _preferences.Delete(key); }

bool PreferenceCache::ContainsKey(const std::string& key) const { return _preferences.Get(key).has_value(); }

std::int64_t PreferenceCacheWrapper::Increment(const std::string& key, std::int64_t offset,
                                               std::optional<TimeSpan> expiration, std::int64_t initialValue) {
  const std::scoped_lock lock(_lock);
  const std::int64_t count = ContainsKey(key) ? Get<std::int64_t>(key) + offset : initialValue;
  Set(key, count, expiration);
  return count;
}

std::int64_t PreferenceCacheWrapper::Decrement(const std::string& key, std::int64_t offset,
                                               std::optional<TimeSpan> expiration, std::int64_t initialValue) {
  return Increment(key, -offset, expiration, initialValue);
}

void PreferenceCacheWrapper::Delete(const std::string& key) {
  const std::scoped_lock lock(_lock);
  _preferenceCache.Delete(key);
}

bool PreferenceCacheWrapper::ContainsKey(const std::string& key) {
  const std::scoped_lock lock(_lock);
  return _preferenceCache.ContainsKey(key);
}

bool PreferenceCacheWrapper::Lock(const std::string& key, const std::string& token, TimeSpan expiration) {
  const std::scoped_lock lock(_lock);
  if (_preferenceCache.HasValidValue(key)) return false;
  Set(key, token, expiration);
  return true;
}

void PreferenceCacheWrapper::Release(const std::string& key, const std::string& token) {
  const std::scoped_lock lock(_lock);
  if (!_preferenceCache.HasValidValue(key)) return;
  if (GetValue(key) != token) throw ArgumentException("Token does not match the lock");
  Delete(key);
}

void PreferenceCacheWrapper::SetValue(const std::string& key, const Json& value, std::optional<TimeSpan> expiration) {
  const std::scoped_lock lock(_lock);
  _preferenceCache.Set(key, value, expiration ? std::optional(SystemClock::UtcNow() + *expiration) : std::nullopt);
}

Json PreferenceCacheWrapper::GetValue(const std::string& key) {
  const std::scoped_lock lock(_lock);
  return _preferenceCache.Get(key);
}

}  // namespace Zendra::Vantorra::Game
