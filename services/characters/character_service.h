#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "services/characters/character_model.h"
#include "services/characters/hero_progression.h"
#include "services/service_base.h"

namespace Zendra::Vantorra::Game {

/// Every character of the game, and the steps by which the player's heroes grow.
class ICharacterService : public virtual IServiceBase<Guid, CharacterModel> {
 public:
  /// Reads the prices. The five steps below exist from then on.
  virtual void Initialize() = 0;
  virtual const Game::AbilityUpgrade& AbilityUpgrade() const = 0;
  virtual const Game::Ascension& Ascension() const = 0;
  virtual const Game::Promotion& Promotion() const = 0;
  virtual const Game::LevelingUp& LevelingUp() const = 0;
  virtual const Game::Unlocking& Unlocking() const = 0;

  CharacterModels GetHeroes() const;
  /// Null when no hero matches.
  std::shared_ptr<CharacterModel> GetByCombatantId(const Guid& combatantId) const;
  /// By the token's display name, such as "Quilby Token". Null when no hero matches.
  std::shared_ptr<CharacterModel> GetByHeroToken(std::string_view tokenName) const;

  static FixedPoint CalculateCombinedPower(const CharacterModels& characters);
  FixedPoint GetCollectionPower() const;
  /// The price of unlocking the hero, or of its next star. An error at the highest rank.
  int GetTokensNeededToProgress(const CharacterModel& hero) const;
};

class CharacterService final : public ServiceBase<Character, Guid, CharacterModel>, public ICharacterService {
 public:
  CharacterService(ApiGatewayClient& gateway, IResourceService& resourceService, IHeroAnalytics& heroAnalytics);

  void Initialize() override { _steps.emplace(_services); }
  const Game::AbilityUpgrade& AbilityUpgrade() const override { return GetSteps().AbilityUpgrade; }
  const Game::Ascension& Ascension() const override { return GetSteps().Ascension; }
  const Game::Promotion& Promotion() const override { return GetSteps().Promotion; }
  const Game::LevelingUp& LevelingUp() const override { return GetSteps().LevelingUp; }
  const Game::Unlocking& Unlocking() const override { return GetSteps().Unlocking; }

 private:
  struct Steps {
    explicit Steps(ProgressionServices services)
        : Ascension(services),
          AbilityUpgrade(services),
          LevelingUp(services),
          Promotion(services),
          Unlocking(services) {}

    Game::Ascension Ascension;
    Game::AbilityUpgrade AbilityUpgrade;
    Game::LevelingUp LevelingUp;
    Game::Promotion Promotion;
    Game::Unlocking Unlocking;
  };

  Task<> FillCacheAsync(Task<Blueprints> blueprints) override;
  const Steps& GetSteps() const;

  ProgressionServices _services;
  std::optional<Steps> _steps;
};

/// Gives a card the colour of the hero whose ability it is.
class HeroColorProvider {
 public:
  explicit HeroColorProvider(const ICharacterService& characterService) : _characterService(characterService) {}
  virtual ~HeroColorProvider() = default;

  /// An invalid-operation error when no hero has the ability.
  virtual CharacterColor GetHeroColor(const Guid& abilityId) const;

 private:
  const ICharacterService& _characterService;
};

}  // namespace Zendra::Vantorra::Game
