#pragma once

#include <string>

#include "commons/guid.h"
#include "local_server/store/database.h"

namespace Zendra::Vantorra::Server {

/// A text that nobody can guess.
std::string NewSecret();

/// The bearer tokens that were handed out. Only their hashes are kept.
class Sessions {
 public:
  explicit Sessions(Database& database) : _database(database) {}

  /// Answers a new token. The player's recent ones stay good.
  std::string Open(const Guid& playerId);
  /// An unknown token is an `UnauthorizedAccessException`.
  Guid PlayerOf(const std::string& token);

 private:
  Database& _database;
};

}  // namespace Zendra::Vantorra::Server
