/*
 * Turns what happens to a hero into analytics events. A factory copies the blueprint's and the
 * player's data into one flat record, and the logger gives it a name and passes it to the adapter.
 * What a hero lacks stays at its default, so a hero without a blueprint, or one the player does
 * not own, still yields an event. Changes of hero tokens use a record of their own.
 */
#include "shell/analytics/hero_analytics.h"

#include <cstdlib>

#include <fmt/ranges.h>

#include "commons/guards.h"
#include "services/analytics/analytics_adapter.h"
#include "services/characters/character_model.h"
#include "services/gateway/api_gateway_client.h"
#include "services/resources/resource_model.h"

namespace Zendra::Vantorra::Game {

HeroEvent HeroEventFactory::Create(const CharacterModel& hero, AnalyticsEventSource source) const {
  HeroEvent event{.Source = source};
  if (hero.HasBlueprint()) {
    const auto& blueprint = hero.Blueprint();
    event.Category = blueprint.Hero().Role;
    event.Details = blueprint.BaseColor;
    event.Id = blueprint.Id;
    event.Type = blueprint.Race;
  }
  if (const auto& owned = hero.PlayerCombatant()) {
    std::vector<std::string> abilities;
    // "Slash" at level 3 and "Ward" at level 1 end up as "Slash_3,Ward_1". An ability without a
    // blueprint keeps its place with an empty name, as in "_2".
    for (const auto& [id, level] : owned->AbilityLevels) {
      abilities.push_back(fmt::format("{0}_{1}", GetAbilityName(id).value_or(""), level));
    }
    // An owned hero without abilities gets an empty text here, whereas one that is not owned has
    // no value at all.
    event.ActiveAbility = fmt::to_string(fmt::join(abilities, ","));
    event.HeroLevel = owned->Level;
    event.Tier = owned->AscensionTier;
    event.Star = owned->Stars;
    event.Value = owned->Power.ToInt();
  }
  return event;
}

HeroEvent HeroEventFactory::Create(const CharacterModel& hero, const Guid& abilityId) const {
  auto event = Create(hero);
  event.Context = GetAbilityName(abilityId);
  // The level is asked for only when a name was found, so an unknown ability leaves both fields
  // absent.
  if (event.Context) event.AbilityLevel = hero.Owned().GetAbilityLevel(abilityId);
  return event;
}

std::optional<std::string> HeroEventFactory::GetAbilityName(const Guid& abilityId) const {
  const auto ability = _gateway.Blueprints().AbilityRepository().Get(abilityId);
  if (!ability) return std::nullopt;
  return ability->Name;
}

void HeroAnalytics::LogAbilityUpgrade(const CharacterModel& hero, const Guid& abilityId) {
  // An empty ability id throws before anything is logged.
  _adapter.LogEvent("HeroAbilityUpgrade", _factory.Create(hero, VerifyNotEmpty(abilityId, "abilityId")));
}

void HeroAnalytics::LogAscensionUpgrade(const CharacterModel& hero) {
  _adapter.LogEvent("HeroAscensionUpgrade", _factory.Create(hero));
}

void HeroAnalytics::LogHeroUnlocked(const CharacterModel& hero) {
  _adapter.LogEvent("HeroUnlocked", _factory.Create(hero));
}

void HeroAnalytics::LogLevelUpgrade(const CharacterModel& hero) {
  _adapter.LogEvent("HeroLevelUpgrade", _factory.Create(hero));
}

void HeroAnalytics::LogRankUpgrade(const CharacterModel& hero) {
  _adapter.LogEvent("HeroRankUpgrade", _factory.Create(hero));
}

void HeroAnalytics::LogHeroTokenConsumed(const CharacterModel&, const ResourceModel& tokens,
                                         AnalyticsEventSource source) {
  // Spending logs the token change alone, so the hero does not appear in the event.
  LogTokenChanged(tokens, ResourceChangeType::Spent, source);
}

void HeroAnalytics::LogHeroTokenReceived(const CharacterModel& hero, const ResourceModel& tokens,
                                         AnalyticsEventSource source) {
  // Receiving logs two events: first the token change, then one that describes the hero.
  LogTokenChanged(tokens, ResourceChangeType::Gained, source);
  _adapter.LogEvent("HeroTokenReceived", _factory.Create(hero, source));
}

void HeroAnalytics::LogTokenChanged(const ResourceModel& tokens, ResourceChangeType changeType,
                                    AnalyticsEventSource source) {
  // The sign is dropped because `ChangeType` tells the direction: a difference of -30 goes out as
  // `Spent` with the value 30.
  _adapter.LogEvent(TokenChangedEvent{
      .Id = tokens.Id(), .ChangeType = changeType, .Source = source, .Value = std::abs(tokens.AmountChangedDiff())});
}

}  // namespace Zendra::Vantorra::Game
