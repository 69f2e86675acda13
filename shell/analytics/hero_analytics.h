/*
 * Defines the records behind the hero events, the factory that fills the larger one, and the
 * logger that sends both. The records are described to Boost so that their fields can be read by
 * name; the sent keys come from those names, and renaming a field renames its key. The logger owns
 * its factory but only borrows the adapter and the gateway, which must outlive it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe.hpp>

#include "rules/characters/character.h"
#include "services/analytics/analytics_loggers.h"

namespace Zendra::Vantorra::Game {

class ApiGatewayClient;
class IAnalyticsAdapter;

struct HeroEvent {
  // Holds all abilities of an owned hero with their levels, not a single active one.
  std::optional<std::string> ActiveAbility;
  // Comes from the blueprint, as do `Details`, `Id` and `Type`: in turn the role, the base colour,
  // the blueprint's id and the race.
  std::optional<HeroRole> Category;
  std::optional<CharacterColor> Details;
  // Stays 0, like `Tier`, `Star` and `Value`, for a hero the player does not own.
  int HeroLevel = 0;
  std::optional<Guid> Id;
  int Tier = 0;
  std::optional<CharacterRace> Type;
  int Star = 0;
  // The owned hero's power as a whole number.
  int Value = 0;
  // Set for an ability upgrade only, together with `Context`, which then holds the ability's name.
  std::optional<int> AbilityLevel;
  std::optional<std::string> Context;
  // Only "HeroTokenReceived" passes a source on; the other hero events leave `None`.
  AnalyticsEventSource Source = AnalyticsEventSource::None;
};
// A new field has to be listed here too, or it is missing from the event.
BOOST_DESCRIBE_STRUCT(HeroEvent, (),
                      (ActiveAbility, Category, Details, HeroLevel, Id, Tier, Type, Star, Value, AbilityLevel, Context,
                       Source))

struct TokenChangedEvent {
  // The id of the token resource, not of the hero.
  std::string Id;
  ResourceChangeType ChangeType = ResourceChangeType::Gained;
  AnalyticsEventSource Source = AnalyticsEventSource::None;
  std::string Type = "hero_token";
  // An amount without a sign, to be read together with `ChangeType`.
  std::int64_t Value = 0;
};
BOOST_DESCRIBE_STRUCT(TokenChangedEvent, (), (Id, ChangeType, Source, Type, Value))

class HeroEventFactory {
 public:
  explicit HeroEventFactory(ApiGatewayClient& gateway) : _gateway(gateway) {}

  HeroEvent Create(const CharacterModel& hero, AnalyticsEventSource source = AnalyticsEventSource::None) const;
  /// Also names the ability and its level, if it is a known one.
  HeroEvent Create(const CharacterModel& hero, const Guid& abilityId) const;

 private:
  // Absent when the gateway's blueprints do not know the id.
  std::optional<std::string> GetAbilityName(const Guid& abilityId) const;

  ApiGatewayClient& _gateway;
};

class HeroAnalytics final : public IHeroAnalytics {
 public:
  HeroAnalytics(IAnalyticsAdapter& adapter, ApiGatewayClient& gateway) : _adapter(adapter), _factory(gateway) {}

  void LogAbilityUpgrade(const CharacterModel& hero, const Guid& abilityId) override;
  void LogAscensionUpgrade(const CharacterModel& hero) override;
  void LogHeroUnlocked(const CharacterModel& hero) override;
  void LogLevelUpgrade(const CharacterModel& hero) override;
  void LogRankUpgrade(const CharacterModel& hero) override;
  void LogHeroTokenConsumed(const CharacterModel& hero, const ResourceModel& tokens,
                            AnalyticsEventSource source) override;
  void LogHeroTokenReceived(const CharacterModel& hero, const ResourceModel& tokens,
                            AnalyticsEventSource source) override;

 private:
  void LogTokenChanged(const ResourceModel& tokens, ResourceChangeType changeType, AnalyticsEventSource source);

  IAnalyticsAdapter& _adapter;
  HeroEventFactory _factory;
};

}  // namespace Zendra::Vantorra::Game
