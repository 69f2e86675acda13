#pragma once

#include <vector>

#include "commons/repositories/config.h"
#include "rules/blueprint_repositories.h"
#include "rules/economy/transaction_handler.h"
#include "rules/progression/progression_configs.h"
#include "rules/progression/progression_result.h"

namespace Zendra::Vantorra {

/// Raises an ability of a hero by one level, within the hero's ascension tier.
class AbilityUpgradeCommand {
 public:
  static constexpr int MaxLevel = 7;

  explicit AbilityUpgradeCommand(IReadOnlyCharacterRepository& characters) : _characters(characters) {}

  /// Answers the ability that was raised: on its last step the fourth active ability turns into the fifth.
  Guid Upgrade(PlayerCombatant& hero, const Guid& abilityId) const;
  /// Fails unless the hero has the ability and its tier allows the next level.
  static int GetCurrentLevel(const PlayerCombatant& hero, const Guid& abilityId);

 private:
  IReadOnlyCharacterRepository& _characters;
};

class AbilityUpgradeTransactionFactory {
 public:
  explicit AbilityUpgradeTransactionFactory(const IReadOnlyConfigHandler& configHandler);

  /// The price of the level that the ability has.
  std::vector<Transaction> CreateTransactions(const PlayerCombatant& hero, const Guid& abilityId) const;

 private:
  AbilityUpgradeConfig _config;
  PlayerResourceConfig _resourceConfig;
};

/// Sells an ability's next level. The hero's power catches up at its next calculation.
class AbilityUpgradeHandler {
 public:
  AbilityUpgradeHandler(IReadOnlyCharacterRepository& characters, IPlayerCombatantRepository& combatants,
                        const IReadOnlyConfigHandler& configHandler, const TransactionHandler& transactions)
      : _combatants(combatants),
        _transactions(transactions),
        _transactionFactory(configHandler),
        _command(characters) {}

  ProgressionResult Upgrade(const Guid& combatantId, const Guid& abilityId, const Guid& playerId) const;

 private:
  IPlayerCombatantRepository& _combatants;
  const TransactionHandler& _transactions;
  AbilityUpgradeTransactionFactory _transactionFactory;
  AbilityUpgradeCommand _command;
};

}  // namespace Zendra::Vantorra
