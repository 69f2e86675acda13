/*
 * Tries to start a battle on a local realm with a database in a temporary folder, and turns an
 * exception from any step into a sentence for the caller.
 */
#include "tools/game_data/checks/new_player_battles.h"

#include <fmt/format.h>

#include "commons/collections/lists.h"

namespace Zendra::Vantorra::Authoring {

// The class declares _folder before _realm, so the folder exists when the database path is built
// and outlives the realm.
NewPlayerBattles::NewPlayerBattles(const std::filesystem::path& recordsFolder)
    : _realm(recordsFolder, _folder.Path() / "players.db", SystemClock::UtcNow, SeedGenerator::Instance()) {}

std::optional<std::string> NewPlayerBattles::FindFault(const std::string& dungeonId,
                                                       const std::vector<Guid>& characterIds) {
  // Success is the absence of an exception. Only types derived from std::exception become a fault;
  // others pass through to the caller.
  try {
    _realm.Transact([&] { Start(dungeonId, characterIds); });
    return std::nullopt;
  } catch (const std::exception& error) {
    return fmt::format("a new player cannot start {}: {}", dungeonId, error.what());
  }
}

void NewPlayerBattles::Start(const std::string& dungeonId, const std::vector<Guid>& characterIds) {
  // Each battle is the first of another player.
  const Guid playerId = _realm.LogIn(fmt::format("new player {}", ++_players)).Id;
  // at(0) throws when the player has no team, which FindFault then reports as a fault.
  const Guid teamId = _realm.Teams.GetAll(playerId).at(0)->Id;
  const auto heroes = _realm.Store.Heroes.GetByCriteria({playerId});
  // A character whom the player does not own is sent as the empty id, which the server drops.
  const auto members = Select(characterIds, [&](const Guid& characterId) {
    const auto* owned = FindFirst(heroes, [&](const auto& hero) { return hero->CharacterId == characterId; });
    return owned ? (*owned)->Id : Guid::Empty;
  });
  // Must come before the start, which is given the team's id and not its members.
  _realm.Teams.SetCombatants(teamId, playerId, members);
  _realm.Battles.Start({.DungeonId = dungeonId, .PlayerTeamId = teamId}, playerId);
}

}  // namespace Zendra::Vantorra::Authoring
