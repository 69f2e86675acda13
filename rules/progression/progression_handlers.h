/*
 * Declares the handlers that raise one value of a hero by a step against payment, and the star
 * price lookup that one of them needs. The public entry point is Progress, which is not virtual
 * and fixes the order of work; a derived handler supplies the raise and the price. The base stores
 * references to the repositories and the transaction handler, so these must outlive it, while the
 * level and ascension handlers hold their price tables by value.
 */
#pragma once

#include <vector>

#include "rules/blueprint_repositories.h"
#include "rules/combatants/stats_calculator.h"
#include "rules/economy/transaction_handler.h"
#include "rules/progression/progression_configs.h"
#include "rules/progression/progression_result.h"

namespace Zendra::Vantorra {

/// Raises one of a hero's values by a step, recalculates the hero and charges the price of the new value.
class ProgressionHandlerBase {
 public:
  // Virtual so that a handler can be deleted through a pointer to this base.
  virtual ~ProgressionHandlerBase() = default;

  ProgressionResult Progress(const Guid& combatantId, const Guid& playerId) const;

 protected:
  ProgressionHandlerBase(IReadOnlyCharacterRepository& characters, IPlayerCombatantRepository& combatants,
                         const IReadOnlyConfigHandler& configHandler, const TransactionHandler& transactions)
      : _characters(characters), _combatants(combatants), _calculator(configHandler), _transactions(transactions) {}

  // Called before pricing, and changes the hero in memory only; storing is left to Progress.
  virtual void ModifyCombatant(PlayerCombatant& hero) const = 0;
  // Receives the hero after ModifyCombatant, so an implementation prices the value the hero has
  // now and must not add a step itself.
  virtual std::vector<Transaction> CreateTransactions(const Character& character,
                                                      const PlayerCombatant& hero) const = 0;

 private:
  IReadOnlyCharacterRepository& _characters;
  IPlayerCombatantRepository& _combatants;
  StatsCalculator _calculator;
  const TransactionHandler& _transactions;
};

// Raises Level and charges experience potions plus soft currency.
class LevelingHandler final : public ProgressionHandlerBase {
 public:
  LevelingHandler(IReadOnlyCharacterRepository& characters, IPlayerCombatantRepository& combatants,
                  const IReadOnlyConfigHandler& configHandler, const TransactionHandler& transactions);

 private:
  void ModifyCombatant(PlayerCombatant& hero) const override;
  std::vector<Transaction> CreateTransactions(const Character& character, const PlayerCombatant& hero) const override;

  LevelingConfig _config;
  PlayerResourceConfig _resourceConfig;
};

/// The token prices of star ratings: by rarity, unless the character has prices of its own.
class StarRatingConfigHandler : public CharacterSpecificConfigHandlerBase<StarRatingConfig> {
 public:
  // The writable handler can be left out where prices are only read, as StarRatingHandler does.
  explicit StarRatingConfigHandler(const IReadOnlyConfigHandler& baseHandler,
                                   IConfigHandler* writableBaseHandler = nullptr);

  /// The price of the rating that the hero has.
  StarRatingRequirement GetRequirement(HeroRarity rarity, const PlayerCombatant& hero) const;
  // Returns a copy of the list, and throws if the character's own configuration has no entry.
  std::vector<StarRatingRequirement> GetRequirements(HeroRarity rarity, const Guid& characterId) const;
  // A list set here stands in for the rarity's prices entirely, so it has to cover each rating
  // that the character may reach.
  void SetRequirements(const Guid& characterId, const std::vector<StarRatingRequirement>& requirements);
};

class StarRatingHandler final : public ProgressionHandlerBase {
 public:
  StarRatingHandler(IReadOnlyCharacterRepository& characters, IPlayerCombatantRepository& combatants,
                    const IReadOnlyConfigHandler& configHandler, const TransactionHandler& transactions);

 private:
  void ModifyCombatant(PlayerCombatant& hero) const override;
  std::vector<Transaction> CreateTransactions(const Character& character, const PlayerCombatant& hero) const override;

  // A lookup object instead of a plain table, since the price can depend on the character as well
  // as on rarity and rating.
  StarRatingConfigHandler _config;
};

// Raises AscensionTier, which is also the ceiling for ability levels, and charges four resources
// for it.
class AscensionHandler final : public ProgressionHandlerBase {
 public:
  AscensionHandler(IReadOnlyCharacterRepository& characters, IPlayerCombatantRepository& combatants,
                   const IReadOnlyConfigHandler& configHandler, const TransactionHandler& transactions);

 private:
  void ModifyCombatant(PlayerCombatant& hero) const override;
  std::vector<Transaction> CreateTransactions(const Character& character, const PlayerCombatant& hero) const override;

  AscensionConfig _config;
};

}  // namespace Zendra::Vantorra
