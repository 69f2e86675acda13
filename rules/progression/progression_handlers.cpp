/*
 * Runs the shared progress procedure for levels, star ratings and ascension tiers. Progress drives
 * it: a derived handler raises its one value on the hero in memory and prices the raised hero,
 * then the base recalculates the stats, withdraws the price, stores the hero and commits. Because
 * the raise comes first, the price lookups search for the new value, and the end of the price
 * table is the upper limit. StarRatingConfigHandler supplies star prices from the character's own
 * list or, failing that, from the list of its rarity.
 */
#include "rules/progression/progression_handlers.h"

#include <fmt/format.h>

#include "commons/collections/lists.h"
#include "rules/combatants/ownership.h"

namespace Zendra::Vantorra {

// Works on a local copy of the hero, so the raised value and the new stats reach the repository
// only through Update. An exception from the price lookup, the calculation or the withdrawal skips
// both Update and Commit.
ProgressionResult ProgressionHandlerBase::Progress(const Guid& combatantId, const Guid& playerId) const {
  const auto change = _combatants.BeginTransaction();
  PlayerCombatant hero = GetForPlayer(_combatants, combatantId, playerId);
  const auto character = GetNonNull(_characters, hero.CharacterId);

  ModifyCombatant(hero);
  // The price is looked up first: past the last step there is no price, and no stat factor either.
  const auto price = CreateTransactions(*character, hero);
  _calculator.Calculate(hero, *character);
  const auto balances = _transactions.ExecuteRange(price);
  // The result replaces the local hero, so the answer carries what the repository handed back.
  hero = _combatants.Update(hero);
  change->Commit();
  return {hero, balances};
}

// Both configurations are read once here and kept by value; a later change of the configuration
// does not reach an existing handler.
LevelingHandler::LevelingHandler(IReadOnlyCharacterRepository& characters, IPlayerCombatantRepository& combatants,
                                 const IReadOnlyConfigHandler& configHandler, const TransactionHandler& transactions)
    : ProgressionHandlerBase(characters, combatants, configHandler, transactions),
      _config(configHandler.Get<LevelingConfig>()),
      _resourceConfig(configHandler.Get<PlayerResourceConfig>()) {}

void LevelingHandler::ModifyCombatant(PlayerCombatant& hero) const { ++hero.Level; }

// A hero going from level 9 to 10 arrives with Level 10, matches the entry for 10 and gets the
// message "Level 10". Potions and soft currency are separate withdrawals that share issuer and
// message.
std::vector<Transaction> LevelingHandler::CreateTransactions(const Character&, const PlayerCombatant& hero) const {
  const auto& price =
      Single(_config.LevelingRequirements, [&](const auto& entry) { return entry.Level == hero.Level; });
  const TransactionIssuer issuer{Guid::Parse("f3e9868e-acbc-4883-9e4b-da173223f435"), hero.PlayerId,
                                 hero.Id.ToString()};
  const std::string message = fmt::format("Level {}", hero.Level);
  return {issuer.Withdrawal(_resourceConfig.XpPotionResourceId, price.Potions, message),
          issuer.Withdrawal(_resourceConfig.SoftCurrencyResourceId, price.SoftCurrency, message)};
}

StarRatingConfigHandler::StarRatingConfigHandler(const IReadOnlyConfigHandler& baseHandler,
                                                 IConfigHandler* writableBaseHandler)
    : CharacterSpecificConfigHandlerBase(baseHandler, writableBaseHandler) {}

// Expects the rating to be raised already: a hero that went from 3 to 4 stars pays the tokens of
// entry 4.
StarRatingRequirement StarRatingConfigHandler::GetRequirement(HeroRarity rarity, const PlayerCombatant& hero) const {
  const auto requirements = GetRequirements(rarity, hero.CharacterId);
  return Single(requirements, [&](const auto& entry) { return entry.Stars == hero.Stars; });
}

std::vector<StarRatingRequirement> StarRatingConfigHandler::GetRequirements(HeroRarity rarity,
                                                                            const Guid& characterId) const {
  // A character's own prices replace the rarity's list as a whole; a rating missing from them is
  // not filled in from the default.
  if (const auto own = Find(characterId)) {
    // front() needs at least one entry, so an empty outer list is refused. Only the first entry
    // counts, and its Rarity is not looked at.
    if (own->StarRatingRequirements.empty()) throw InvalidOperationException("The character has no star ratings.");
    return own->StarRatingRequirements.front().Requirements;
  }
  return Single(DefaultConfig().StarRatingRequirements, [&](const auto& entry) { return entry.Rarity == rarity; })
      .Requirements;
}

void StarRatingConfigHandler::SetRequirements(const Guid& characterId,
                                              const std::vector<StarRatingRequirement>& requirements) {
  // Wraps the prices in a single entry without a rarity, the form that GetRequirements reads back
  // through front().
  Set(characterId, {.StarRatingRequirements = {{.Requirements = requirements}}});
}

StarRatingHandler::StarRatingHandler(IReadOnlyCharacterRepository& characters, IPlayerCombatantRepository& combatants,
                                     const IReadOnlyConfigHandler& configHandler,
                                     const TransactionHandler& transactions)
    : ProgressionHandlerBase(characters, combatants, configHandler, transactions), _config(configHandler) {}

void StarRatingHandler::ModifyCombatant(PlayerCombatant& hero) const { ++hero.Stars; }

std::vector<Transaction> StarRatingHandler::CreateTransactions(const Character& character,
                                                               const PlayerCombatant& hero) const {
  const int tokens = _config.GetRequirement(character.Hero().Rarity, hero).TokensToUnlock;
  const TransactionIssuer issuer{Guid::Parse("06dd2efd-786f-4e1d-8031-1e7e7802d4d4"), hero.PlayerId,
                                 hero.Id.ToString()};
  // The tokens are the character's own resource, the same one that unlocking takes.
  return {issuer.Withdrawal(character.Hero().TokenResourceId, tokens, fmt::format("Star Rating {}", hero.Stars))};
}

AscensionHandler::AscensionHandler(IReadOnlyCharacterRepository& characters, IPlayerCombatantRepository& combatants,
                                   const IReadOnlyConfigHandler& configHandler, const TransactionHandler& transactions)
    : ProgressionHandlerBase(characters, combatants, configHandler, transactions),
      _config(configHandler.Get<AscensionConfig>()) {}

void AscensionHandler::ModifyCombatant(PlayerCombatant& hero) const { ++hero.AscensionTier; }

std::vector<Transaction> AscensionHandler::CreateTransactions(const Character& character,
                                                              const PlayerCombatant& hero) const {
  // The tier is the one just reached, so a hero rising from 1 to 2 pays the entry with Tier 2.
  const auto& price =
      Single(_config.AscensionRequirements, [&](const auto& entry) { return entry.Tier == hero.AscensionTier; });
  const TransactionIssuer issuer{Guid::Parse("6963377f-634b-4c15-bf8d-73d113176e92"), hero.PlayerId,
                                 hero.Id.ToString()};
  const std::string tier = fmt::format("Ascension Tier {}", hero.AscensionTier);
  // The color is taken from the player's hero, race and role from the character. The suffix tells
  // the four withdrawals apart, as in "Ascension Tier 2 Color".
  return {issuer.Withdrawal(price.Color.ResourceIds.At(hero.Color), price.Color.Amount, tier + " Color"),
          issuer.Withdrawal(price.Racial.ResourceIds.At(character.Race), price.Racial.Amount, tier + " Racial"),
          issuer.Withdrawal(price.Role.ResourceIds.At(character.Hero().Role), price.Role.Amount, tier + " Role"),
          issuer.Withdrawal(price.Catalyst.ResourceId, price.Catalyst.Amount, tier + " Catalyst")};
}

}  // namespace Zendra::Vantorra
