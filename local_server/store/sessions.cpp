/*
 * Hands out login tokens and finds the player of a token. `Open` returns the plain token and
 * stores its hash, and `PlayerOf` hashes what it is given and looks for the same hash.
 */
#include "local_server/store/sessions.h"

#include "commons/errors.h"
#include "commons/hashing.h"

namespace Zendra::Vantorra::Server {
namespace {

constexpr int SessionsPerPlayer = 100;

}  // namespace

std::string NewSecret() { return ToHex(RandomBytes(32)); }

// There is no salt, because the lookup needs equal texts to give equal hashes.
std::string HashOfSecret(std::string_view secret) { return HashStrategy::Sha256().HashToHex(secret); }

std::string Sessions::Open(const Guid& playerId) {
  const std::string token = NewSecret();
  _database.Execute("INSERT INTO sessions (token_hash, player) VALUES (?, ?)",
                    {HashOfSecret(token), playerId.ToString()});
  // This runs after the insert, so the new token counts too: the 101st pushes out the oldest.
  _database.Execute(
      "DELETE FROM sessions WHERE position IN "
      "(SELECT position FROM sessions WHERE player = ? ORDER BY position DESC LIMIT -1 OFFSET ?)",
      {playerId.ToString(), SessionsPerPlayer});
  return token;
}

Guid Sessions::PlayerOf(const std::string& token) {
  const auto player = _database.QueryFirst("SELECT player FROM sessions WHERE token_hash = ?", {HashOfSecret(token)});
  if (!player) throw UnauthorizedAccessException();
  return Guid::Parse(*player);
}

}  // namespace Zendra::Vantorra::Server
