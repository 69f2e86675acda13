/*
 * Checks both ids, builds the new hero, refuses a character that the player already owns, charges
 * the tokens, stores the hero and commits. The ownership check comes before the charge and lies in
 * the same transaction as the withdrawal and the insert.
 */
#include "rules/progression/unlocking_handler.h"

#include <fmt/format.h>

#include "commons/collections/lists.h"
#include "rules/progression/progression_configs.h"

namespace Zendra::Vantorra {

ProgressionResult UnlockingHandler::Unlock(const Guid& characterId, const Guid& playerId) const {
  VerifyNotEmpty(characterId, "characterId");
  VerifyNotEmpty(playerId, "playerId");
  const auto character = GetNonNull(_characters, characterId);
  PlayerCombatant hero = _combatantFactory.Create(playerId, *character);

  const auto change = _combatants.BeginTransaction();
  if (Contains(Select(_combatants.GetByCriteria({playerId}), &PlayerCombatant::CharacterId), characterId)) {
    throw InvalidOperationException(
        fmt::format("Player with id {} already owns the character with id {}.", playerId, characterId));
  }
  // The rarity sets the amount, and the character sets which token resource it is taken from.
  const int tokens = _configHandler.Get<UnlockingConfig>().GetThreshold(character->Hero().Rarity).TokensToUnlock;
  // The issuer carries the character's id here, whereas the progress handlers pass the id of the
  // hero.
  const TransactionIssuer issuer{Guid::Parse("8e58c74b-68f9-472b-8353-41868dd7529b"), playerId, characterId.ToString()};
  const auto balances = _transactions.ExecuteRange({issuer.Withdrawal(character->Hero().TokenResourceId, tokens)});
  hero = _combatants.Create(hero);
  change->Commit();
  return {hero, balances};
}

}  // namespace Zendra::Vantorra
