#pragma once

#include <optional>
#include <string>
#include <vector>

#include "local_server/store/database.h"
#include "local_server/store/record_table.h"
#include "local_server/store/sessions.h"
#include "local_server/store/stored_cache.h"
#include "rules/player_repositories.h"

namespace Zendra::Vantorra::Server {

/// A profile's `DeviceId` logs its player in, so only its `HashOfSecret` is kept.
class ProfileTable final : public RecordTable<PlayerProfile>, public IPlayerProfileRepository {
 public:
  explicit ProfileTable(Database& database) : RecordTable(database, "PlayerProfile") {}

  /// Answers the profile as it is kept, with the hash.
  PlayerProfile Create(const PlayerProfile& profile) override;
  /// The device that a profile was created on stays its device, whatever `DeviceId` holds.
  PlayerProfile Update(const PlayerProfile& profile) override;
};

class HeroTable final : public RecordTable<PlayerCombatant>, public IPlayerCombatantRepository {
 public:
  explicit HeroTable(Database& database) : RecordTable(database, "PlayerCombatant") {}
};

class TeamTable final : public RecordTable<PlayerTeam>, public IPlayerTeamRepository {
 public:
  TeamTable(Database& database, HeroTable& heroes) : RecordTable(database, "PlayerTeam"), _heroes(heroes) {}

  std::vector<PlayerCombatant> GetCombatants(const Guid& teamId) override;
  PlayerTeam CreateDefaultTeam(const Guid& playerId, const std::vector<PlayerCombatant>& combatants) override;

 private:
  HeroTable& _heroes;
};

/// One record for each dungeon that a player has won.
class FinishedDungeonTable final : public RecordTable<DungeonFinished, PlayerDungeonCriteria,
                                                      &DungeonFinished::DungeonId, &PlayerDungeonCriteria::DungeonId>,
                                   public IDungeonFinishedRepository {
 public:
  explicit FinishedDungeonTable(Database& database) : RecordTable(database, "DungeonFinished") {}

  /// Keeps the best rating, and the time of the first win.
  void SetFinished(const std::string& dungeonId, const Guid& playerId, int rating) override;
  std::optional<DateTime> GetFinishedTime(const std::string& dungeonId, const Guid& playerId) override;
};

using BalanceTable = RecordTable<PlayerResource, PlayerResourceCriteria, &PlayerResource::ResourceId,
                                 &PlayerResourceCriteria::ResourceId>;
using ClaimTable =
    RecordTable<ClaimedItem, ClaimedItemCriteria, &ClaimedItem::LootTableId, &ClaimedItemCriteria::LootTableId>;

/// Everything that is saved about the players.
class PlayerStore {
 public:
  explicit PlayerStore(Database& database);
  ~PlayerStore();

  void Erase(const Guid& playerId);

  Server::Sessions Sessions;
  ProfileTable Profiles;
  HeroTable Heroes;
  TeamTable Teams;
  FinishedDungeonTable FinishedDungeons;
  BalanceTable Balances;
  ClaimTable Claims;
  RecordTable<Transaction> History;
  StoredCache Pity;
  StoredCache MerchantStocks;
  StoredCache PurchaseCounts;

 private:
  Database& _database;
};

}  // namespace Zendra::Vantorra::Server
