/*
 * Sets out the terms and interfaces through which the game reports to analytics. Callers pass the
 * models concerned with an enumerator for the cause or the outcome, and the interfaces divide the
 * events into heroes, levels, resources and sessions. The enumerations are described through
 * Boost, which makes their names available at run time.
 */
#pragma once

#include <cstdint>
#include <optional>

#include <boost/describe.hpp>

#include "commons/guid.h"
#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

class CharacterModel;
class ResourceModel;

/// What caused a change of the player's resources.
enum class AnalyticsEventSource {
  None,
  GachaShop,
  HeroUnlocking,
  MerchantShop,
  ScMysteryBox,
  HcMysteryBox,
  AbilityUpgrade,
  LevelComplete,
  HeroLevelUp,
  PlayerLevelUp,
  HeroRankUpgrade,
  HeroAscend
};
// Repeats the enumerators by hand. A new one must be added here too, or a lookup by name through
// the description will not find it. Since analytics events carry enumerations by name, renaming
// one also changes what is reported.
BOOST_DESCRIBE_ENUM(AnalyticsEventSource, None, GachaShop, HeroUnlocking, MerchantShop, ScMysteryBox, HcMysteryBox,
                    AbilityUpgrade, LevelComplete, HeroLevelUp, PlayerLevelUp, HeroRankUpgrade, HeroAscend)

enum class ResourceChangeType { Gained, Spent };
BOOST_DESCRIBE_ENUM(ResourceChangeType, Gained, Spent)

enum class CurrencyChangedCategory { None, HeroUpgrade };
BOOST_DESCRIBE_ENUM(CurrencyChangedCategory, None, HeroUpgrade)

enum class LevelStateEventOutCome { None, Win, Lose, Forfeit };
BOOST_DESCRIBE_ENUM(LevelStateEventOutCome, None, Win, Lose, Forfeit)

/// The balances that every analytics event reports. The resource service keeps them current.
struct PlayerResourceCache {
  // All four balances read zero until the first update, so a zero does not prove that the player
  // has nothing.
  std::int64_t CampaignEnergy = 0;
  std::int64_t PlayerExperience = 0;
  std::int64_t HardCurrency = 0;
  std::int64_t SoftCurrency = 0;
};

// The progression steps call these once the hero holds the combatant from the server's answer, so
// an implementation reads the new level, stars or tier from the model, not the old ones.
class IHeroAnalytics {
 public:
  virtual ~IHeroAnalytics() = default;
  virtual void LogAbilityUpgrade(const CharacterModel& hero, const Guid& abilityId) = 0;
  virtual void LogAscensionUpgrade(const CharacterModel& hero) = 0;
  virtual void LogHeroUnlocked(const CharacterModel& hero) = 0;
  virtual void LogLevelUpgrade(const CharacterModel& hero) = 0;
  virtual void LogRankUpgrade(const CharacterModel& hero) = 0;
  virtual void LogHeroTokenConsumed(const CharacterModel& hero, const ResourceModel& tokens,
                                    AnalyticsEventSource source) = 0;
  virtual void LogHeroTokenReceived(const CharacterModel& hero, const ResourceModel& tokens,
                                    AnalyticsEventSource source) = 0;
};

class ILevelStateAnalytics {
 public:
  virtual ~ILevelStateAnalytics() = default;
  virtual void LogLevelStarted(bool autoEnabled) = 0;
  // An absent heroSurvived is distinct from a count of zero.
  virtual void LogLevelFinished(bool autoEnabled, LevelStateEventOutCome levelOutCome,
                                std::optional<int> heroSurvived) = 0;
};

class IResourceAnalytics {
 public:
  virtual ~IResourceAnalytics() = default;
  // Carries the direction and the cause of the change, but no amount of its own.
  virtual void LogResourceChanged(const ResourceModel& resource, ResourceChangeType changeType,
                                  CurrencyChangedCategory category, AnalyticsEventSource source) = 0;
};

class ISessionAnalytics {
 public:
  virtual ~ISessionAnalytics() = default;
  virtual void LogSessionStarted() = 0;
  virtual void LogSessionEnded() = 0;
};

}  // namespace Zendra::Vantorra::Game
