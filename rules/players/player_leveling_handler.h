#pragma once

#include "commons/repositories/config.h"
#include "rules/economy/transaction_handler.h"

namespace Zendra::Vantorra {

/// Raises a player by one level and pays its rewards. Experience is a running total, and is never spent.
class PlayerLevelingHandler {
 public:
  PlayerLevelingHandler(IPlayerProfileRepository& profiles, IPlayerResourceRepository& balances,
                        const IReadOnlyConfigHandler& configHandler, const TransactionHandler& transactions);

  PlayerLevelingResult Progress(const Guid& playerId) const;

 private:
  IPlayerProfileRepository& _profiles;
  IPlayerResourceRepository& _balances;
  const TransactionHandler& _transactions;
  PlayerLevelingConfig _config;
  PlayerResourceConfig _resourceConfig;
};

}  // namespace Zendra::Vantorra
