/*
 * Declares the exchange of tokens for a new hero; the handler keeps references to its
 * collaborators and nothing of its own, so they must outlive it.
 */
#pragma once

#include "rules/blueprint_repositories.h"
#include "rules/combatants/player_combatant_factory.h"
#include "rules/economy/transaction_handler.h"
#include "rules/progression/progression_result.h"

namespace Zendra::Vantorra {

/// Exchanges a hero's tokens for the hero.
class UnlockingHandler {
 public:
  UnlockingHandler(IReadOnlyCharacterRepository& characters, IPlayerCombatantRepository& combatants,
                   const IReadOnlyConfigHandler& configHandler, const TransactionHandler& transactions,
                   const PlayerCombatantFactory& combatantFactory)
      : _characters(characters),
        _combatants(combatants),
        _configHandler(configHandler),
        _transactions(transactions),
        _combatantFactory(combatantFactory) {}

  // Both ids must be non-empty. The answer carries the hero as the repository returned it, with
  // the balances from the withdrawal.
  ProgressionResult Unlock(const Guid& characterId, const Guid& playerId) const;

 private:
  IReadOnlyCharacterRepository& _characters;
  IPlayerCombatantRepository& _combatants;
  // Asked again on each Unlock, unlike LevelingHandler, which copies its tables at construction.
  const IReadOnlyConfigHandler& _configHandler;
  const TransactionHandler& _transactions;
  const PlayerCombatantFactory& _combatantFactory;
};

}  // namespace Zendra::Vantorra
