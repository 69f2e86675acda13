#pragma once

#include <string>
#include <string_view>

#include "commons/guid.h"
#include "local_server/store/database.h"

namespace Zendra::Vantorra::Server {

/// A text that nobody can guess.
std::string NewSecret();
/// What is kept of a text that logs a player in, a token or a device id: its SHA-256, from which a copy of the save
/// cannot tell the text.
std::string HashOfSecret(std::string_view secret);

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
