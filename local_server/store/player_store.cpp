/*
 * Keeps player records, sessions and cached values in one shared database. The tables get their
 * reading and writing from `RecordTable` and add only what their kind needs: a profile's device id
 * is hashed, a team fetches its members through the hero table, and a won dungeon has its rating
 * raised in place. `PlayerStore` builds them all on the same `Database`, which lets `Erase` clear
 * a player with three plain statements.
 */
#include "local_server/store/player_store.h"

namespace Zendra::Vantorra::Server {

PlayerProfile ProfileTable::Create(const PlayerProfile& profile) {
  PlayerProfile kept = profile;
  kept.DeviceId = HashOfSecret(profile.DeviceId);
  return RecordTable::Create(kept);
}

PlayerProfile ProfileTable::Update(const PlayerProfile& profile) {
  // A profile read from this table already carries the hash, and hashing that again would no
  // longer match the device. The other fields are taken from the caller.
  PlayerProfile kept = profile;
  // Without a stored profile there is nothing to update, which the update reports.
  if (const auto stored = Get(profile.Id)) kept.DeviceId = stored->DeviceId;
  return RecordTable::Update(kept);
}

std::vector<PlayerCombatant> TeamTable::GetCombatants(const Guid& teamId) {
  // `GetRange` skips an id without a stored hero, so the result can be shorter than
  // `CombatantIds`.
  return Select(_heroes.GetRange(GetNonNull(*this, teamId)->CombatantIds), [](const auto& hero) { return *hero; });
}

PlayerTeam TeamTable::CreateDefaultTeam(const Guid& playerId, const std::vector<PlayerCombatant>& combatants) {
  // The heroes are created first, because the team keeps the ids of the created records.
  return Create({.PlayerId = playerId, .CombatantIds = Select(_heroes.CreateRange(combatants), &PlayerCombatant::Id)});
}

void FinishedDungeonTable::SetFinished(const std::string& dungeonId, const Guid& playerId, int rating) {
  // Ratings of 2, 3 and 1 in turn create the record, raise it to 3 and leave it alone.
  if (const auto stored = Find(playerId, dungeonId); !stored) {
    Create({.PlayerId = playerId, .DungeonId = dungeonId, .Rating = rating});
  } else if (rating > stored->Rating) {
    // Starting from the stored record carries its `Id` and `CreatedAt` over into the update.
    DungeonFinished improved = *stored;
    improved.Rating = rating;
    Update(improved);
  }
}

std::optional<DateTime> FinishedDungeonTable::GetFinishedTime(const std::string& dungeonId, const Guid& playerId) {
  const auto stored = Find(playerId, dungeonId);
  return stored ? std::optional(stored->CreatedAt) : std::nullopt;
}

PlayerStore::PlayerStore(Database& database)
    : Sessions(database),
      Profiles(database),
      Heroes(database),
      Teams(database, Heroes),
      FinishedDungeons(database),
      Balances(database, "PlayerResource"),
      Claims(database, "ClaimedItem"),
      History(database, "Transaction"),
      Pity(database, "Pity"),
      MerchantStocks(database, "MerchantStock"),
      PurchaseCounts(database, "PurchaseCount"),
      _database(database) {}

PlayerStore::~PlayerStore() = default;

void PlayerStore::Erase(const Guid& playerId) {
  // Without a filter by kind this removes the profile too, whose row has its own id as the player.
  _database.Execute("DELETE FROM records WHERE player = ?", {playerId.ToString()});
  _database.Execute("DELETE FROM sessions WHERE player = ?", {playerId.ToString()});
  // Every key that the rules make holds the player's id.
  _database.Execute("DELETE FROM cache WHERE instr(key, ?)", {playerId.ToString()});
}

}  // namespace Zendra::Vantorra::Server
