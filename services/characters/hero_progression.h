#pragma once

#include <cstdint>
#include <optional>

#include "rules/progression/progression_configs.h"
#include "services/characters/character_model.h"

namespace Zendra::Vantorra::Game {

class ApiGatewayClient;
class IHeroAnalytics;
class IResourceService;

/// What every step of a hero needs. A step checks its price, blocks on the server, and applies the answer; when the
/// call fails, its error reaches the caller and nothing has changed.
struct ProgressionServices {
  ApiGatewayClient& Gateway;
  IResourceService& Resources;
  IHeroAnalytics& Analytics;
};

class LevelingUp {
 public:
  explicit LevelingUp(ProgressionServices services);

  bool IsAtMaxLevel(int level) const { return level >= _maxLevel; }
  bool CanLevelUp(int level) const;
  static int CalculateNextLevel(int level) { return level + 1; }
  /// The price of reaching that level; an error when there is none.
  const LevelRequirements& GetLevelUpRequirements(int level) const;
  /// Logs a warning when the player cannot pay, and fails at the highest level.
  void LevelUp(CharacterModel& hero) const;

 private:
  ProgressionServices _services;
  LevelingConfig _config;
  int _maxLevel;
};

class Promotion {
 public:
  explicit Promotion(ProgressionServices services);

  std::optional<StarRatingRequirement> GetStarRatingRequirement(HeroRarity rarity, int stars) const;
  std::optional<StarRatingRequirement> GetNextStarRatingRequirement(HeroRarity rarity, int stars) const;
  /// An error at the highest rank.
  int GetTokensNeededForNextStarRank(HeroRarity rarity, int stars) const;
  bool CanPromote(HeroRarity rarity, int stars, std::int64_t tokens) const;
  static bool CanPromote(const std::optional<StarRatingRequirement>& requirement, std::int64_t tokens);
  bool IsAtMaxStars(const CharacterModel& hero) const;
  static int CalculateNextStarRank(int stars) { return stars + 1; }
  /// Does nothing unless the hero can be promoted.
  void Promote(CharacterModel& hero) const;

 private:
  ProgressionServices _services;
  StarRatingConfig _config;
  Dictionary<HeroRarity, int> _maxStarMap;
};

class Unlocking {
 public:
  static constexpr int DefaultTokensToUnlockAmount = 9999;

  explicit Unlocking(ProgressionServices services);

  int GetTokensToUnlockAmount(HeroRarity rarity) const;
  /// An argument error when the player lacks the tokens.
  void Unlock(CharacterModel& hero) const;

 private:
  ProgressionServices _services;
  UnlockingConfig _config;
};

class Ascension {
 public:
  explicit Ascension(ProgressionServices services);

  bool IsAtMaxAscensionTier(int tier) const { return tier >= _maxAscensionTier; }
  const AscensionRequirements& GetNextAscensionRequirements(int tier) const;
  static int CalculateNextAscensionTier(int tier) { return tier + 1; }
  bool CanAscend(const CharacterModel& hero) const;
  /// Does nothing unless the hero can ascend.
  void Ascend(CharacterModel& hero) const;

 private:
  ProgressionServices _services;
  AscensionConfig _config;
  int _maxAscensionTier;
};

class AbilityUpgrade {
 public:
  explicit AbilityUpgrade(ProgressionServices services);

  /// Whether the hero's tier allows the ability's next level.
  static bool IsUpgradable(const CharacterModel& hero, const Guid& abilityId);
  const AbilityUpgradeRequirements& GetAbilityUpgradeRequirements(int level) const;
  bool CanUpgrade(const CharacterModel& hero, const Guid& abilityId) const;
  /// Does nothing unless the ability can be upgraded.
  void Upgrade(CharacterModel& hero, Guid abilityId) const;

 private:
  ProgressionServices _services;
  AbilityUpgradeConfig _config;
};

}  // namespace Zendra::Vantorra::Game
