#pragma once

#include <string>
#include <utility>

#include "commons/repositories/cache.h"
#include "local_server/store/database.h"

namespace Zendra::Vantorra::Server {

/// A cache in the database, so that its entries are saved and undone with the request that made them. An entry
/// without an expiry lasts for ever, and an expired one is missing.
class StoredCache final : public CacheBase {
 public:
  StoredCache(Database& database, std::string scope) : _database(database), _scope(std::move(scope)) {}

  void Delete(const std::string& key) override;
  bool ContainsKey(const std::string& key) override;

 private:
  void SetValue(const std::string& key, const Json& value, std::optional<TimeSpan> expiration) override;
  Json GetValue(const std::string& key) override;

  Database& _database;
  std::string _scope;
};

}  // namespace Zendra::Vantorra::Server
