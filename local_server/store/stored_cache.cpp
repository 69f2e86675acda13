/*
 * Stores JSON values by scope and key, each with the tick at which it expires. Reading filters by
 * that tick, so an expired row may stay in the table unseen until it is replaced or deleted.
 */
#include "local_server/store/stored_cache.h"

#include "commons/errors.h"

namespace Zendra::Vantorra::Server {

void StoredCache::Delete(const std::string& key) {
  _database.Execute("DELETE FROM cache WHERE scope = ? AND key = ?", {_scope, key});
}

// A stored JSON null counts as missing, since `GetValue` answers null for both.
bool StoredCache::ContainsKey(const std::string& key) { return !GetValue(key).is_null(); }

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
