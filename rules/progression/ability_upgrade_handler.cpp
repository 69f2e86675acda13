/*
 * Sells one ability step. AbilityUpgradeHandler loads the hero, lets AbilityUpgradeCommand raise
 * the level in memory, has the factory price the result, charges it, stores the hero and commits.
 * The order matters: the factory reads the level from the already changed hero, so pricing before
 * raising would look up the level the hero had. The command hands back the id that now carries the
 * level, which may differ from the requested one, and the pricing must use that id.
 */
#include "rules/progression/ability_upgrade_handler.h"

#include <fmt/format.h>

#include "commons/collections/lists.h"
#include "rules/combatants/ownership.h"

namespace Zendra::Vantorra {

Guid AbilityUpgradeCommand::Upgrade(PlayerCombatant& hero, const Guid& abilityId) const {
  const int level = GetCurrentLevel(hero, abilityId);
  if (level >= MaxLevel)
    throw InvalidOperationException(fmt::format("Ability can not be upgraded beyond level {}.", level));

  Guid raised = abilityId;
  // Going from 6 to 7 is the only step that can swap abilities. The index is zero-based, so 3 is
  // the fourth entry, and the size check makes sure that entry 4 exists before it is read.
  if (level + 1 == MaxLevel) {
    constexpr int Fourth = 3;
    const auto character = GetNonNull(_characters, hero.CharacterId);
    const std::vector<Guid>& actives = character->ActiveAbilityIds;
    if (IndexOf(actives, abilityId) == Fourth && actives.size() > Fourth + 1) {
      // The old entry goes, so the hero does not keep both abilities; the fifth one gets level 7
      // below.
      hero.AbilityLevels.Remove(abilityId);
      raised = actives[Fourth + 1];
    }
  }
  hero.AbilityLevels.Set(raised, level + 1);
  return raised;
}

int AbilityUpgradeCommand::GetCurrentLevel(const PlayerCombatant& hero, const Guid& abilityId) {
  const int* level = hero.AbilityLevels.Find(abilityId);
  if (!level) throw InvalidOperationException(fmt::format("Combatant does not possess ability with id {}.", abilityId));
  // A tier of 4 lets level 3 rise to 4, while level 4 is refused until the tier rises.
  if (*level >= hero.AscensionTier)
    throw InvalidOperationException("Ability level can not be upgraded beyond ascension tier.");
  return *level;
}

AbilityUpgradeTransactionFactory::AbilityUpgradeTransactionFactory(const IReadOnlyConfigHandler& configHandler)
    : _config(configHandler.Get<AbilityUpgradeConfig>()), _resourceConfig(configHandler.Get<PlayerResourceConfig>()) {}

std::vector<Transaction> AbilityUpgradeTransactionFactory::CreateTransactions(const PlayerCombatant& hero,
                                                                              const Guid& abilityId) const {
  // The handler calls this after the raise: an ability that went from 2 to 3 pays the entry with
  // Level 3.
  const int level = hero.AbilityLevels.At(abilityId);
  const auto& price = Single(_config.Requirements, [&](const auto& entry) { return entry.Level == level; });
  const TransactionIssuer issuer{Guid::Parse("3ee254a1-4ecc-4dfb-9a60-7791a90a2e6f"), hero.PlayerId,
                                 hero.Id.ToString()};
  const std::string message = fmt::format("Ability {} Upgrade to level {}", abilityId, level);

  std::vector transactions{issuer.Withdrawal(_resourceConfig.SoftCurrencyResourceId, price.SoftCurrency, message)};
  // Further resources are charged on top of the soft currency, one withdrawal for each.
  for (const ResourceQuantity& resource : price.Resources) {
    transactions.push_back(issuer.Withdrawal(resource.ResourceId, resource.Quantity, message));
  }
  return transactions;
}

ProgressionResult AbilityUpgradeHandler::Upgrade(const Guid& combatantId, const Guid& abilityId,
                                                 const Guid& playerId) const {
  const auto change = _combatants.BeginTransaction();
  PlayerCombatant hero = GetForPlayer(_combatants, combatantId, playerId);
  const Guid raised = _command.Upgrade(hero, abilityId);
  const auto balances = _transactions.ExecuteRange(_transactionFactory.CreateTransactions(hero, raised));
  hero = _combatants.Update(hero);
  // An exception in a step above leaves the method before this commit.
  change->Commit();
  return {hero, balances};
}

}  // namespace Zendra::Vantorra
