#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "commons/guid.h"
#include "commons/system/files.h"
#include "local_server/realm.h"

namespace Zendra::Vantorra::Authoring {

/// Starts battles as the client of a player who has only just begun does: it posts the heroes that a script names, of
/// those the player owns, as their team, and asks for the start. The server's own rules judge it, on its records.
class NewPlayerBattles {
 public:
  explicit NewPlayerBattles(const std::filesystem::path& recordsFolder);

  /// Empty when a new player can start the battle with those of the characters that they own; else why they cannot.
  std::optional<std::string> FindFault(const std::string& dungeonId, const std::vector<Guid>& characterIds);

 private:
  void Start(const std::string& dungeonId, const std::vector<Guid>& characterIds);

  TemporaryFolder _folder;
  Server::Realm _realm;
  int _players = 0;
};

}  // namespace Zendra::Vantorra::Authoring
