#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commons/repositories/repository.h"
#include "rules/combatants/combatant.h"
#include "rules/economy/resource.h"
#include "rules/economy/transaction.h"
#include "rules/loot/loot_table.h"
#include "rules/players/player_profile.h"
#include "rules/world/dungeon.h"
#include "rules/world/map_node.h"

namespace Zendra::Vantorra {

// Where the rules keep the players' records. The transactional repositories are views of one store, and their
// transactions nest: each covers every change to that store while it is open, and an inner commit only hands its
// changes to the transaction around it. That is how a record and its price are stored together or not at all.

template <class TItem, class TCriteria = PlayerCriteria>
class IPlayerRecordRepository : public virtual IRepository<TItem>,
                                public virtual IRangeRepository<TItem>,
                                public virtual ISearchableRepository<TItem, TCriteria> {};

class IPlayerProfileRepository : public virtual IRepository<PlayerProfile>, public virtual ITransactionalRepository {};

class IPlayerCombatantRepository : public virtual IPlayerRecordRepository<PlayerCombatant>,
                                   public virtual ITransactionalRepository {};

class IReadOnlyPlayerTeamRepository : public virtual IReadOnlyRepository<PlayerTeam> {
 public:
  /// In team order.
  virtual std::vector<PlayerCombatant> GetCombatants(const Guid& teamId) = 0;
};

class IPlayerTeamRepository : public virtual IReadOnlyPlayerTeamRepository,
                              public virtual IPlayerRecordRepository<PlayerTeam> {
 public:
  /// Stores the new heroes, and a team of them.
  virtual PlayerTeam CreateDefaultTeam(const Guid& playerId, const std::vector<PlayerCombatant>& combatants) = 0;
};

struct PlayerDungeonCriteria : PlayerCriteria {
  std::string DungeonId;
};

class IDungeonFinishedRepository : public virtual IPlayerRecordRepository<DungeonFinished, PlayerDungeonCriteria> {
 public:
  virtual void SetFinished(const std::string& dungeonId, const Guid& playerId, int rating) = 0;
  virtual std::optional<DateTime> GetFinishedTime(const std::string& dungeonId, const Guid& playerId) = 0;
};

using IMapNodeResolvedRepository = IPlayerRecordRepository<MapNodeResolved>;

struct PlayerResourceCriteria : PlayerCriteria {
  std::string ResourceId;
};

using IPlayerResourceRepository = IPlayerRecordRepository<PlayerResource, PlayerResourceCriteria>;

struct ClaimedItemCriteria : PlayerCriteria {
  std::string LootTableId;
};

using IClaimedItemRepository = IPlayerRecordRepository<ClaimedItem, ClaimedItemCriteria>;

/// Changes balances and keeps the history. Answers hold the transactions as executed, in order, with their
/// `PlayerResourceId` and `Status`.
class ITransactionRepository : public virtual ISearchableRepository<Transaction, PlayerCriteria>,
                               public virtual ITransactionalRepository {
 public:
  virtual std::vector<Transaction> ExecuteRange(const std::vector<Transaction>& transactions,
                                                UnsuccessfulBehaviour behaviour) = 0;
  /// Reverses transactions that were executed earlier.
  virtual std::vector<Transaction> RollbackRange(const std::vector<Transaction>& transactions,
                                                 const std::string& message) = 0;
  virtual void DeleteRange(const std::vector<Transaction>& transactions) = 0;

  std::vector<Transaction> ExecuteRange(const std::vector<Transaction>& transactions) {
    return ExecuteRange(transactions, UnsuccessfulBehaviour::ThrowException);
  }
  Transaction Execute(const Transaction& transaction,
                      UnsuccessfulBehaviour behaviour = UnsuccessfulBehaviour::ThrowException) {
    return ExecuteRange({transaction}, behaviour).at(0);
  }
  Transaction Rollback(const Transaction& transaction, const std::string& message) {
    return RollbackRange({transaction}, message).at(0);
  }
};

}  // namespace Zendra::Vantorra
