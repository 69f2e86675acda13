#include "services/shops/memory_cache.h"

namespace Zendra::Vantorra::Game {

void MemoryCache::Set(const std::string& key, const Json& value, std::optional<DateTime> expirationDate) {
  if (value.is_null()) throw ArgumentNullException("value");
  _values[key] = value;
  if (expirationDate) _expirationDates[key] = *expirationDate;
}

bool MemoryCache::HasValidValue(const std::string& key) const {
  const auto date = _expirationDates.find(key);
  return ContainsKey(key) && date != _expirationDates.end() && SystemClock::UtcNow() < date->second;
}

std::int64_t MemoryCacheWrapper::Increment(const std::string& key, std::int64_t offset,
                                           std::optional<TimeSpan> expiration, std::int64_t initialValue) {
  const std::lock_guard lock(_mutex);
  const std::int64_t count = _cache.ContainsKey(key) ? Get<std::int64_t>(key) + offset : initialValue;
  Set(key, count, expiration);
  return count;
}

std::int64_t MemoryCacheWrapper::Decrement(const std::string& key, std::int64_t offset,
                                           std::optional<TimeSpan> expiration, std::int64_t initialValue) {
  return Increment(key, -offset, expiration, initialValue);
}

void MemoryCacheWrapper::Delete(const std::string& key) {
  const std::lock_guard lock(_mutex);
  _cache.Delete(key);
}

bool MemoryCacheWrapper::ContainsKey(const std::string& key) {
  const std::lock_guard lock(_mutex);
  return _cache.ContainsKey(key);
}

bool MemoryCacheWrapper::Lock(const std::string& key, const std::string& token, TimeSpan expiration) {
  const std::lock_guard lock(_mutex);
  if (_cache.HasValidValue(key)) return false;
  Set(key, token, expiration);
  return true;
}

void MemoryCacheWrapper::Release(const std::string& key, const std::string& token) {
  const std::lock_guard lock(_mutex);
  const Json holder = _cache.Get(key);
  if (!holder.is_null() && holder != token) throw ArgumentException("Token does not match the lock", "token");
  _cache.Delete(key);
}

void MemoryCacheWrapper::SetValue(const std::string& key, const Json& value, std::optional<TimeSpan> expiration) {
  const std::lock_guard lock(_mutex);
  _cache.Set(key, value, expiration ? std::optional(SystemClock::UtcNow() + *expiration) : std::nullopt);
}

Json MemoryCacheWrapper::GetValue(const std::string& key) {
  const std::lock_guard lock(_mutex);
  return _cache.Get(key);
}

}  // namespace Zendra::Vantorra::Game
