#include "local_server/store/stored_cache.h"

#include "commons/errors.h"

namespace Zendra::Vantorra::Server {

std::int64_t StoredCache::Increment(const std::string& key, std::int64_t offset, std::optional<TimeSpan> expiration,
                                    std::int64_t initialValue) {
  const auto stored = Get<std::optional<std::int64_t>>(key);
  const std::int64_t count = stored ? *stored + offset : initialValue;
  Set(key, count, expiration);
  return count;
}

std::int64_t StoredCache::Decrement(const std::string& key, std::int64_t offset, std::optional<TimeSpan> expiration,
                                    std::int64_t initialValue) {
  return Increment(key, -offset, expiration, initialValue);
}

void StoredCache::Delete(const std::string& key) {
  _database.Execute("DELETE FROM cache WHERE scope = ? AND key = ?", {_scope, key});
}

bool StoredCache::ContainsKey(const std::string& key) { return !GetValue(key).is_null(); }

bool StoredCache::Lock(const std::string& key, const std::string& token, TimeSpan expiration) {
  if (ContainsKey(key)) return false;
  Set(key, token, expiration);
  return true;
}

void StoredCache::Release(const std::string& key, const std::string& token) {
  if (Get<std::optional<std::string>>(key).value_or(token) != token) {
    throw ArgumentException("Token does not match the lock", "token");
  }
  Delete(key);
}

void StoredCache::SetValue(const std::string& key, const Json& value, std::optional<TimeSpan> expiration) {
  const DateTime expires = expiration ? DateTimeProvider::UtcNow() + *expiration : DateTime::MaxValue;
  _database.Execute("REPLACE INTO cache VALUES (?, ?, ?, ?)", {_scope, key, DumpJson(value), expires.Ticks()});
}

Json StoredCache::GetValue(const std::string& key) {
  const auto json = _database.QueryFirst("SELECT json FROM cache WHERE scope = ? AND key = ? AND expires > ?",
                                         {_scope, key, DateTimeProvider::UtcNow().Ticks()});
  return json ? ParseJson(*json) : Json();
}

}  // namespace Zendra::Vantorra::Server
