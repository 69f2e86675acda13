/*
 * Builds counters and locks out of the store's own reads and writes, and holds one recursive mutex
 * from the read to the write so that two of these operations cannot interleave.
 */
#include "commons/repositories/cache.h"

#include "commons/errors.h"

namespace Zendra::Commons::System {

bool CacheBase::IsHealthy() {
  Set(_heartbeatKey, _heartbeatKey);
  return Get<std::string>(_heartbeatKey) == _heartbeatKey;
}

std::int64_t CacheBase::Increment(const std::string& key, std::int64_t offset, std::optional<TimeSpan> expiration,
                                  std::int64_t initialValue) {
  const std::scoped_lock lock(_mutex);
  // With 5 stored, an offset of 2 gives 7 and a decrement of 2 gives 3.
  const std::int64_t count = ContainsKey(key) ? Get<std::int64_t>(key) + offset : initialValue;
  Set(key, count, expiration);
  return count;
}

std::int64_t CacheBase::Decrement(const std::string& key, std::int64_t offset, std::optional<TimeSpan> expiration,
                                  std::int64_t initialValue) {
  return Increment(key, -offset, expiration, initialValue);
}

bool CacheBase::Lock(const std::string& key, const std::string& token, TimeSpan expiration) {
  const std::scoped_lock lock(_mutex);
  if (!GetValue(key).is_null()) return false;
  Set(key, token, expiration);
  return true;
}

void CacheBase::Release(const std::string& key, const std::string& token) {
  const std::scoped_lock lock(_mutex);
  const Json holder = GetValue(key);
  // A missing or expired lock passes this check, and the key is then deleted all the same.
  if (!holder.is_null() && holder != token) throw ArgumentException("Token does not match the lock", "token");
  Delete(key);
}

}  // namespace Zendra::Commons::System
