/*
 * Answers questions about characters from the cached models, and fills that cache by joining the
 * blueprints with the player's combatants. The lookups return the first match in the order of the
 * cache. Token prices go through Unlocking or Promotion and so need Initialize to have run, while
 * the lookups and power sums need only the cache.
 */
#include "services/characters/character_service.h"

#include "commons/text.h"
#include "foundation/loaders/ability_icons_loader.h"
#include "services/gateway/api_gateway_client.h"

namespace Zendra::Vantorra::Game {

CharacterModels ICharacterService::GetHeroes() const { return Where(GetAll(), &CharacterModel::IsHero); }

std::shared_ptr<CharacterModel> ICharacterService::GetByCombatantId(const Guid& combatantId) const {
  for (const auto& character : GetAll()) {
    // IsUnlocked has to be asked first, because Owned throws for a locked character.
    if (character->IsUnlocked() && character->Owned().Id == combatantId) return character;
  }
  return nullptr;
}

std::shared_ptr<CharacterModel> ICharacterService::GetByHeroToken(std::string_view tokenName) const {
  // "Quilby Token" becomes "quilby", which may then stand anywhere in a hero's lower-case name.
  const std::string name(Trim(ReplaceAll(ToLower(tokenName), "token", "")));
  for (const auto& hero : GetHeroes()) {
    if (ToLower(hero->Blueprint().Name).find(name) != std::string::npos) return hero;
  }
  return nullptr;
}

FixedPoint ICharacterService::CalculateCombinedPower(const CharacterModels& characters) {
  FixedPoint power;
  // Empty slots are skipped, but a locked hero makes Owned throw. GetCollectionPower therefore
  // filters by IsUnlocked before it calls this.
  for (const auto& hero : WithoutAbsent(characters)) power += hero->Owned().Power;
  return power;
}

FixedPoint ICharacterService::GetCollectionPower() const {
  return CalculateCombinedPower(Where(GetHeroes(), &CharacterModel::IsUnlocked));
}

int ICharacterService::GetTokensNeededToProgress(const CharacterModel& hero) const {
  const HeroRarity rarity = hero.Blueprint().Hero().Rarity;
  if (!hero.IsUnlocked()) return Unlocking().GetTokensToUnlockAmount(rarity);
  // Passes the present stars, as Promotion works out the next rank itself.
  return Promotion().GetTokensNeededForNextStarRank(rarity, hero.Owned().Stars);
}

CharacterService::CharacterService(ApiGatewayClient& gateway, IResourceService& resourceService,
                                   IHeroAnalytics& heroAnalytics)
    : ServiceBase(gateway.Blueprints().CharacterRepository()), _services{gateway, resourceService, heroAnalytics} {}

Task<> CharacterService::FillCacheAsync(Task<Blueprints> blueprints) {
  // Started before the wait, so that the request need not wait for the blueprints to finish
  // loading.
  const auto request = RunOnWorker([this] { return _services.Gateway.PlayerCombatantsClient().GetPlayerCombatants(); });
  co_await WhenAll({WithoutValue(blueprints), WithoutValue(request)});
  const auto owned = request.Result();
  for (const auto& character : blueprints.Result()) {
    // Matches on CharacterId, since a combatant also has an Id of its own, the one that
    // GetByCombatantId looks for.
    Store(std::make_shared<CharacterModel>(character->Id, character,
                                           FindRecord(owned, &PlayerCombatant::CharacterId, character->Id)));
  }
}

const CharacterService::Steps& CharacterService::GetSteps() const {
  if (!_steps) throw InvalidOperationException("The character service is not initialised.");
  return *_steps;
}

CharacterColor HeroColorProvider::GetHeroColor(const Guid& abilityId) const {
  for (const auto& hero : _characterService.GetHeroes()) {
    for (const AbilityType type : {AbilityType::Active, AbilityType::Passive, AbilityType::Landing}) {
      if (!Contains(GetAbilityIds(hero->Blueprint(), type), abilityId)) continue;
      // The colour of the player's copy takes precedence, and the blueprint's base colour serves
      // only while the hero is locked.
      return hero->IsUnlocked() ? hero->Owned().Color : hero->Blueprint().BaseColor;
    }
  }
  throw InvalidOperationException(fmt::format("No hero has the ability with id {}.", abilityId));
}

}  // namespace Zendra::Vantorra::Game
