#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "local_server/store/player_store.h"
#include "rules/blueprint_repositories.h"
#include "rules/economy/recharge.h"

namespace Zendra::Vantorra::Server {

/// The players' balances and the history of their changes. Recharge is stored only along with a change; every read
/// works it out afresh.
class Ledger final : public ITransactionRepository {
 public:
  Ledger(PlayerStore& store, IReadOnlyResourceRepository& resources)
      : _store(store), _resources(resources), _caps(store.Profiles), _updater(resources, _caps) {}

  /// As it is now. A missing record holds nothing, and has no id.
  PlayerResource Balance(const Guid& playerId, const std::string& resourceId);
  /// As they are now. There is one for every resource that recharges.
  std::vector<PlayerResource> Balances(const Guid& playerId);
  PlayerResource SetBalance(const Guid& playerId, const std::string& resourceId, std::int64_t amount);
  /// Fails as the withdrawal would, and takes nothing.
  void VerifyAffordable(const Guid& playerId, const std::string& resourceId, std::int64_t amount);

  using ITransactionRepository::ExecuteRange;
  std::vector<Transaction> ExecuteRange(const std::vector<Transaction>& transactions,
                                        UnsuccessfulBehaviour behaviour) override;
  std::vector<Transaction> RollbackRange(const std::vector<Transaction>& transactions,
                                         const std::string& message) override;
  void DeleteRange(const std::vector<Transaction>& transactions) override;
  std::vector<Shared<Transaction>> GetByCriteria(const PlayerCriteria& criteria) override;
  std::unique_ptr<IRepositoryTransaction> BeginTransaction() override;

 private:
  Transaction Apply(Transaction transaction);
  PlayerResource Recharged(const PlayerResource& balance);
  PlayerResource Save(const PlayerResource& balance);

  PlayerStore& _store;
  IReadOnlyResourceRepository& _resources;
  ResourceCapResolver _caps;
  BalanceUpdater _updater;
};

}  // namespace Zendra::Vantorra::Server
