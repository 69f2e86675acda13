/*
 * Keeps JSON values with expiry dates in memory; the wrapper holds a lock around each operation so
 * that threads can share one cache.
 */
#include "services/shops/memory_cache.h"

namespace Zendra::Vantorra::Game {

void MemoryCache::Set(const std::string& key, const Json& value, std::optional<DateTime> expirationDate) {
  // `Get` returns null for a missing or expired value, so a stored null could not be told apart
  // from those.
  if (value.is_null()) throw ArgumentNullException("value");
  _values[key] = value;
  if (expirationDate) _expirationDates[key] = *expirationDate;
}

bool MemoryCache::HasValidValue(const std::string& key) const {
  // Expiry only hides a value: it stays in the map, and `ContainsKey` still finds it. At the exact
  // moment of the date it is already invalid.
  const auto date = _expirationDates.find(key);
  return ContainsKey(key) && date != _expirationDates.end() && SystemClock::UtcNow() < date->second;
}

void MemoryCacheWrapper::Delete(const std::string& key) {
  const std::lock_guard lock(Mutex());
  _cache.Delete(key);
}

bool MemoryCacheWrapper::ContainsKey(const std::string& key) {
  const std::lock_guard lock(Mutex());
  return _cache.ContainsKey(key);
}

void MemoryCacheWrapper::SetValue(const std::string& key, const Json& value, std::optional<TimeSpan> expiration) {
  const std::lock_guard lock(Mutex());
  _cache.Set(key, value, expiration ? std::optional(SystemClock::UtcNow() + *expiration) : std::nullopt);
}

Json MemoryCacheWrapper::GetValue(const std::string& key) {
  const std::lock_guard lock(Mutex());
  return _cache.Get(key);
}

}  // namespace Zendra::Vantorra::Game
