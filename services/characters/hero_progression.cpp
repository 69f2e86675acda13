/*
 * Carries out the five ways in which a hero grows: levels, stars, unlocking, ascension and
 * abilities. Each class takes its configuration in its constructor, and each action checks that
 * the player can pay before it asks the gateway for the change. The new combatant and the new
 * balances both come from the gateway's answer and are not worked out here. Analytics is told
 * last, when the model already shows the result.
 */
#include "services/characters/hero_progression.h"

#include <algorithm>

#include "commons/collections/lists.h"
#include "commons/guards.h"
#include "foundation/core/log.h"
#include "services/gateway/api_gateway_client.h"
#include "services/resources/resource_service.h"

namespace Zendra::Vantorra::Game {

namespace {

// The member pointer picks the field to compare, so one function finds the top level, star or
// tier, whatever the order of the entries: levels 2, 5 and 3 give 5. An empty list is refused
// first, because std::ranges::max has no defined result for one.
template <class Entry>
int Highest(const std::vector<Entry>& entries, int Entry::* field, const char* configKey) {
  if (entries.empty()) throw InvalidOperationException(fmt::format("The configuration {} lists nothing.", configKey));
  return std::ranges::max(entries, {}, field).*field;
}

/// Also makes sure of the answer's other half, so that half an answer changes nothing.
Shared<PlayerCombatant> CombatantOf(const ProgressionResult& result) {
  VerifyNotNull(result.AffectedResources, "AffectedResources");
  return std::make_shared<PlayerCombatant>(*VerifyNotNull(result.Combatant, "Combatant"));
}

// Sets the hero before the balances, so whoever hears of the new combatant still sees the old
// amounts. Promote needs the opposite order and does not use this.
void Apply(const ProgressionResult& result, CharacterModel& hero, IResourceService& resources,
           AnalyticsEventSource source) {
  hero.SetPlayerCombatant(CombatantOf(result));
  resources.UpdateWithResults(result.AffectedResources, source);
}

}  // namespace

// _maxLevel is computed from _config, so _config must stay declared before it in the class:
// members are initialised in the order of their declaration, whatever the order of this list.
LevelingUp::LevelingUp(ProgressionServices services)
    : _services(services),
      _config(services.Gateway.ConfigHandler().Get<LevelingConfig>()),
      _maxLevel(Highest(_config.LevelingRequirements, &LevelRequirements::Level, LevelingConfig::ConfigKey)) {}

bool LevelingUp::CanLevelUp(int level) const {
  // Returns before the lookup, since the highest configured level has no entry after it.
  if (IsAtMaxLevel(level)) return false;
  const LevelRequirements& price = GetLevelUpRequirements(CalculateNextLevel(level));
  IResourceService& resources = _services.Resources;
  return resources.CanWithdraw(*resources.SoftCurrencyResource(), price.SoftCurrency) &&
         resources.CanWithdraw(*resources.XpPotionResource(), price.Potions);
}

// Takes the level to be reached, not the present one: CanLevelUp and LevelUp both pass the result
// of CalculateNextLevel.
const LevelRequirements& LevelingUp::GetLevelUpRequirements(int level) const {
  return First(_config.LevelingRequirements, [&](const auto& entry) { return entry.Level == level; });
}

void LevelingUp::LevelUp(CharacterModel& hero) const {
  const PlayerCombatant before = hero.Owned();
  const LevelRequirements& price = GetLevelUpRequirements(CalculateNextLevel(before.Level));
  if (!CanLevelUp(before.Level)) {
    Log::Instance().Warning(fmt::format("Level up failed. Unable to withdraw {} {} and {} {} for combatant {}",
                                        price.SoftCurrency, _services.Resources.SoftCurrencyResource()->Id(),
                                        price.Potions, _services.Resources.XpPotionResource()->Id(), before.Id));
    return;
  }
  const auto result = _services.Gateway.PlayerCombatantsClient().LevelUp(before.Id);
  // An empty answer is logged and not thrown. Nothing has been applied yet, so the hero and the
  // balances stay as they were.
  if (!result) {
    Log::Instance().Error("Level up failed on server.");
    return;
  }
  Apply(*result, hero, _services.Resources, AnalyticsEventSource::HeroLevelUp);
  _services.Analytics.LogLevelUpgrade(hero);
}

Promotion::Promotion(ProgressionServices services)
    : _services(services), _config(services.Gateway.ConfigHandler().Get<StarRatingConfig>()) {
  if (_config.StarRatingRequirements.empty()) throw InvalidOperationException("No star ratings are configured.");
  // Every rarity has a highest star of its own, where levels and ascension tiers have one limit
  // for all heroes. A rarity with entries for 1 to 5 stars is stored with 5, and one without
  // entries makes Highest throw.
  for (const StarRatingRequirements& entry : _config.StarRatingRequirements) {
    _maxStarMap.Add(entry.Rarity,
                    Highest(entry.Requirements, &StarRatingRequirement::Stars, StarRatingConfig::ConfigKey));
  }
}

// Empty both when the rarity is not configured and when it has no entry for these stars, so
// callers need only one test.
std::optional<StarRatingRequirement> Promotion::GetStarRatingRequirement(HeroRarity rarity, int stars) const {
  const auto* prices =
      FindFirst(_config.StarRatingRequirements, [&](const auto& entry) { return entry.Rarity == rarity; });
  if (!prices) return std::nullopt;
  const auto* price = FindFirst(prices->Requirements, [&](const auto& entry) { return entry.Stars == stars; });
  return price ? std::optional(*price) : std::nullopt;
}

std::optional<StarRatingRequirement> Promotion::GetNextStarRatingRequirement(HeroRarity rarity, int stars) const {
  return GetStarRatingRequirement(rarity, CalculateNextStarRank(stars));
}

int Promotion::GetTokensNeededForNextStarRank(HeroRarity rarity, int stars) const {
  if (const auto next = GetNextStarRatingRequirement(rarity, stars)) return next->TokensToUnlock;
  // The missing entry that CanPromote takes as a plain no is an error here, because there is no
  // price to return.
  throw ArgumentException("Can't find the tokens required for next Star rank");
}

bool Promotion::CanPromote(HeroRarity rarity, int stars, std::int64_t tokens) const {
  return CanPromote(GetNextStarRatingRequirement(rarity, stars), tokens);
}

bool Promotion::CanPromote(const std::optional<StarRatingRequirement>& requirement, std::int64_t tokens) {
  // An exact amount is enough: for a price of 40, 40 tokens pass and 39 do not. An absent
  // requirement gives false, which also stops a promotion beyond the last star.
  return requirement && tokens >= requirement->TokensToUnlock;
}

// Answers no for a locked hero, on whom Owned would throw, and for a rarity that the map does not
// hold.
bool Promotion::IsAtMaxStars(const CharacterModel& hero) const {
  if (!hero.IsUnlocked()) return false;
  const int* maxStars = _maxStarMap.Find(hero.Blueprint().Hero().Rarity);
  return maxStars && hero.Owned().Stars == *maxStars;
}

// Returns quietly when tokens or a further star are lacking, but a locked hero ends in the error
// from Owned.
void Promotion::Promote(CharacterModel& hero) const {
  const HeroAttributes& attributes = hero.Blueprint().Hero();
  const std::int64_t tokens = _services.Resources.CreateOrGet(attributes.TokenResourceId)->Amount();
  if (!CanPromote(attributes.Rarity, hero.Owned().Stars, tokens)) return;

  const ProgressionResult result = _services.Gateway.PlayerCombatantsClient().StarUp(hero.Owned().Id);
  // Unpacked before anything is updated, because CombatantOf throws on an incomplete answer and
  // the balances must not have changed by then.
  const auto promoted = CombatantOf(result);
  // Unlike the other steps: whoever hears of the new star already sees the tokens that are left for the next.
  _services.Resources.UpdateWithResults(result.AffectedResources, AnalyticsEventSource::HeroRankUpgrade);
  hero.SetPlayerCombatant(promoted);
  _services.Analytics.LogRankUpgrade(hero);
}

Unlocking::Unlocking(ProgressionServices services)
    : _services(services), _config(services.Gateway.ConfigHandler().Get<UnlockingConfig>()) {}

int Unlocking::GetTokensToUnlockAmount(HeroRarity rarity) const {
  const auto* threshold = FindFirst(_config.Thresholds, [&](const auto& entry) { return entry.Rarity == rarity; });
  // A rarity without a threshold gets the default price, whereas a missing star price is an error
  // in GetTokensNeededForNextStarRank.
  return threshold ? threshold->TokensToUnlock : DefaultTokensToUnlockAmount;
}

// Throws when the tokens do not suffice, unlike Promote, Ascend and Upgrade, which then return
// without a word. A caller that wants no error has to check first.
void Unlocking::Unlock(CharacterModel& hero) const {
  const HeroAttributes& attributes = hero.Blueprint().Hero();
  const int tokens = GetTokensToUnlockAmount(attributes.Rarity);
  if (!_services.Resources.CanWithdraw(attributes.TokenResourceId, tokens)) {
    throw ArgumentException(fmt::format("Unlock failed. Unable to withdraw {} {} for character {}", tokens,
                                        attributes.TokenResourceId, hero.Id()));
  }
  // Sends the character's id, since a locked hero has no combatant whose id could be sent as in
  // the other steps. Setting the combatant from the answer is what makes the model count as
  // unlocked.
  Apply(_services.Gateway.PlayerCombatantsClient().Unlock(hero.Id()), hero, _services.Resources,
        AnalyticsEventSource::HeroUnlocking);
  _services.Analytics.LogHeroUnlocked(hero);
}

// As in LevelingUp, the limit is read from _config, which therefore has to be initialised first.
Ascension::Ascension(ProgressionServices services)
    : _services(services),
      _config(services.Gateway.ConfigHandler().Get<AscensionConfig>()),
      _maxAscensionTier(
          Highest(_config.AscensionRequirements, &AscensionRequirements::Tier, AscensionConfig::ConfigKey)) {}

// Takes the tier that the hero has now and makes the step to the next one itself, so callers must
// not add one.
const AscensionRequirements& Ascension::GetNextAscensionRequirements(int tier) const {
  return Single(_config.AscensionRequirements,
                [&](const auto& entry) { return entry.Tier == CalculateNextAscensionTier(tier); });
}

bool Ascension::CanAscend(const CharacterModel& hero) const {
  // Both tests protect the lines below: Owned throws for a locked hero, and the top tier has no
  // entry after it.
  if (!hero.IsUnlocked() || IsAtMaxAscensionTier(hero.Owned().AscensionTier)) return false;
  const AscensionRequirements& price = GetNextAscensionRequirements(hero.Owned().AscensionTier);
  IResourceService& resources = _services.Resources;
  // The hero decides which resources are charged: its colour, race and role each pick one from a
  // table, while the catalyst is the same for all heroes. The colour is that of the player's copy,
  // not the blueprint's base colour.
  return resources.CanWithdraw(price.Color.ResourceIds.At(hero.Owned().Color), price.Color.Amount) &&
         resources.CanWithdraw(price.Racial.ResourceIds.At(hero.Blueprint().Race), price.Racial.Amount) &&
         resources.CanWithdraw(price.Role.ResourceIds.At(hero.Blueprint().Hero().Role), price.Role.Amount) &&
         resources.CanWithdraw(price.Catalyst.ResourceId, price.Catalyst.Amount);
}

void Ascension::Ascend(CharacterModel& hero) const {
  if (!CanAscend(hero)) return;
  Apply(_services.Gateway.PlayerCombatantsClient().Ascend(hero.Owned().Id), hero, _services.Resources,
        AnalyticsEventSource::HeroAscend);
  _services.Analytics.LogAscensionUpgrade(hero);
}

AbilityUpgrade::AbilityUpgrade(ProgressionServices services)
    : _services(services), _config(services.Gateway.ConfigHandler().Get<AbilityUpgradeConfig>()) {}

bool AbilityUpgrade::IsUpgradable(const CharacterModel& hero, const Guid& abilityId) {
  // An ability may rise only as far as the hero's ascension tier. At tier 3 an ability of level 2
  // can go to 3, and then has to wait for the next ascension.
  return hero.Owned().AscensionTier > hero.Owned().GetAbilityLevel(abilityId);
}

const AbilityUpgradeRequirements& AbilityUpgrade::GetAbilityUpgradeRequirements(int level) const {
  return Single(_config.Requirements, [&](const auto& entry) { return entry.Level == level; });
}

bool AbilityUpgrade::CanUpgrade(const CharacterModel& hero, const Guid& abilityId) const {
  if (!IsUpgradable(hero, abilityId)) return false;
  // Prices are listed under the level to be reached, so an ability of level 2 is priced by the
  // entry for level 3.
  const AbilityUpgradeRequirements& price = GetAbilityUpgradeRequirements(hero.Owned().GetAbilityLevel(abilityId) + 1);
  IResourceService& resources = _services.Resources;
  // all_of is true for an empty list, so an entry without further resources costs soft currency
  // alone.
  return resources.CanWithdraw(*resources.SoftCurrencyResource(), price.SoftCurrency) &&
         std::ranges::all_of(price.Resources, [&](const ResourceQuantity& each) {
           return resources.CanWithdraw(each.ResourceId, each.Quantity);
         });
}

// The id is taken by value because Apply replaces the hero's combatant: a reference into the old
// record could dangle by the time the upgrade is logged.
void AbilityUpgrade::Upgrade(CharacterModel& hero, Guid abilityId) const {
  if (!CanUpgrade(hero, abilityId)) return;
  Apply(_services.Gateway.PlayerCombatantsClient().UpgradeAbility(hero.Owned().Id, abilityId), hero,
        _services.Resources, AnalyticsEventSource::AbilityUpgrade);
  _services.Analytics.LogAbilityUpgrade(hero, abilityId);
}

}  // namespace Zendra::Vantorra::Game
