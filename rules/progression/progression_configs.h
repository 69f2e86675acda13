/*
 * Defines the configuration tables that price a hero's progress: levels, ascension tiers, star
 * ratings, unlocking and ability levels. The handlers look an entry up by the value the hero has
 * after the step, or by rarity for unlocking, and turn its amounts into withdrawals. Star ratings
 * are nested one deeper, with a list of prices per rarity. Each struct is described to
 * Boost.Describe, so a new member must also go into the matching line if reflection is to see it.
 */
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "commons/collections/dictionary.h"
#include "rules/characters/character.h"
#include "rules/economy/resource.h"

namespace Zendra::Vantorra {

// Each entry is the price of reaching its level, tier or star rating. The last entry is the upper limit.

struct LevelRequirements {
  // Compared with the raised level: the step from 4 to 5 reads the entry with Level 5.
  int Level = 0;
  int Potions = 0;
  int SoftCurrency = 0;
};
BOOST_DESCRIBE_STRUCT(LevelRequirements, (), (Level, Potions, SoftCurrency))

struct LevelingConfig {
  static constexpr const char* ConfigKey = "LevelingConfig";

  std::vector<LevelRequirements> LevelingRequirements;
};
BOOST_DESCRIBE_STRUCT(LevelingConfig, (), (LevelingRequirements))

struct AscensionColorRequirements {
  int Amount = 0;
  // Keyed by the color of the player's own hero, while the race and role tables below are looked
  // up with the character's values.
  Dictionary<CharacterColor, std::string> ResourceIds;
};
BOOST_DESCRIBE_STRUCT(AscensionColorRequirements, (), (Amount, ResourceIds))

struct AscensionRacialRequirements {
  int Amount = 0;
  Dictionary<CharacterRace, std::string> ResourceIds;
};
BOOST_DESCRIBE_STRUCT(AscensionRacialRequirements, (), (Amount, ResourceIds))

struct AscensionRoleRequirements {
  int Amount = 0;
  Dictionary<HeroRole, std::string> ResourceIds;
};
BOOST_DESCRIBE_STRUCT(AscensionRoleRequirements, (), (Amount, ResourceIds))

struct AscensionCatalystRequirements {
  int Amount = 0;
  // One resource for the whole tier, whatever the hero's color, race or role.
  std::string ResourceId;
};
BOOST_DESCRIBE_STRUCT(AscensionCatalystRequirements, (), (Amount, ResourceId))

struct AscensionRequirements {
  int Tier = 0;
  AscensionColorRequirements Color;
  AscensionRacialRequirements Racial;
  AscensionRoleRequirements Role;
  AscensionCatalystRequirements Catalyst;
};
BOOST_DESCRIBE_STRUCT(AscensionRequirements, (), (Tier, Color, Racial, Role, Catalyst))

struct AscensionConfig {
  static constexpr const char* ConfigKey = "AscensionConfig";

  // The qualifier keeps the type apart from the member of the same name, which the bare name would
  // clash with inside this struct.
  std::vector<Vantorra::AscensionRequirements> AscensionRequirements;
};
BOOST_DESCRIBE_STRUCT(AscensionConfig, (), (AscensionRequirements))

struct StarRatingRequirement {
  int Stars = 0;
  int TokensToUnlock = 0;
};
BOOST_DESCRIBE_STRUCT(StarRatingRequirement, (), (Stars, TokensToUnlock))

struct StarRatingRequirements {
  // Stays at its default in a list made by SetRequirements, where the lookup takes the first entry
  // without reading the rarity.
  HeroRarity Rarity = HeroRarity::Rare;
  std::vector<StarRatingRequirement> Requirements;
};
BOOST_DESCRIBE_STRUCT(StarRatingRequirements, (), (Rarity, Requirements))

struct StarRatingConfig {
  static constexpr const char* ConfigKey = "StarRatingConfig";

  std::vector<Vantorra::StarRatingRequirements> StarRatingRequirements;
};
BOOST_DESCRIBE_STRUCT(StarRatingConfig, (), (StarRatingRequirements))

struct UnlockingThreshold {
  HeroRarity Rarity = HeroRarity::Rare;
  int InitialStarRating = 0;
  // The price of the hero itself, not of a later star rating.
  int TokensToUnlock = 0;
};
BOOST_DESCRIBE_STRUCT(UnlockingThreshold, (), (Rarity, InitialStarRating, TokensToUnlock))

struct UnlockingConfig {
  static constexpr const char* ConfigKey = "UnlockingConfig";

  std::vector<UnlockingThreshold> Thresholds;

  /// The first threshold of that rarity; an invalid-operation error when there is none.
  UnlockingThreshold GetThreshold(HeroRarity rarity) const;
};
BOOST_DESCRIBE_STRUCT(UnlockingConfig, (), (Thresholds))

struct AbilityUpgradeRequirements {
  int Level = 0;
  int SoftCurrency = 0;
  // Charged in addition to SoftCurrency; an empty list adds nothing.
  std::vector<ResourceQuantity> Resources;
};
BOOST_DESCRIBE_STRUCT(AbilityUpgradeRequirements, (), (Level, SoftCurrency, Resources))

struct AbilityUpgradeConfig {
  static constexpr const char* ConfigKey = "AbilityUpgradeConfig";

  std::vector<AbilityUpgradeRequirements> Requirements;
};
BOOST_DESCRIBE_STRUCT(AbilityUpgradeConfig, (), (Requirements))

}  // namespace Zendra::Vantorra
