/*
 * Holds the tuning records from which hero stats, shield and power are computed, and the line-up
 * for a new player. The tables are keyed by small whole numbers such as a star rating or tier, and
 * the calculators look up the exact key without interpolating.
 */
#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "commons/collections/dictionary.h"
#include "commons/guid.h"
#include "commons/math/fixed_point.h"

namespace Zendra::Vantorra {

/// The health, attack and spirit gained per level, by star rating. A character may have its own.
struct StatsCalculationConfig {
  // Also the prefix of the per-character override keys, so changing it changes where overrides are
  // looked up.
  static constexpr const char* ConfigKey = "StatsConfig";

  // Multiplied by the hero's level: a factor of 2 at the hero's star rating adds 20 health at
  // level 10.
  Dictionary<int, FixedPoint> HealthStarContributionFactor;
  Dictionary<int, FixedPoint> AttackStarContributionFactor;
  Dictionary<int, FixedPoint> SpiritStarContributionFactor;
};
BOOST_DESCRIBE_STRUCT(StatsCalculationConfig, (),
                      (HealthStarContributionFactor, AttackStarContributionFactor, SpiritStarContributionFactor))

/// The shield added at each ascension tier.
struct ShieldCalculationConfig {
  static constexpr const char* ConfigKey = "ShieldCalculationConfig";

  // Added once for the current tier, neither multiplied by level nor summed over lower tiers.
  Dictionary<int, FixedPoint> ShieldAmount;
};
BOOST_DESCRIBE_STRUCT(ShieldCalculationConfig, (), (ShieldAmount))

struct PowerCalculationConfig {
  static constexpr const char* ConfigKey = "PowerConfig";

  FixedPoint AttackNormalisedFactor;
  FixedPoint SpiritNormalisedFactor;
  FixedPoint HealthNormalisedFactor;
  // Scales the finished sum, ability and tier points included.
  FixedPoint PowerNormalisedFactor;
  // Keyed by ability level and added once per ability, so two abilities at level 3 add the entry
  // for 3 twice.
  Dictionary<int, FixedPoint> AbilityLevelContributionPoints;
  // Keyed by the number of passive abilities; the entry is the total for that count. A hero
  // without any looks up 0.
  Dictionary<int, FixedPoint> PassiveAbilityCountContributionPoints;
  Dictionary<int, FixedPoint> AscensionTierContributionPoints;
};
BOOST_DESCRIBE_STRUCT(PowerCalculationConfig, (),
                      (AttackNormalisedFactor, SpiritNormalisedFactor, HealthNormalisedFactor, PowerNormalisedFactor,
                       AbilityLevelContributionPoints, PassiveAbilityCountContributionPoints,
                       AscensionTierContributionPoints))

/// The characters of a new player's team, leader first.
struct PlayerTeamConfig {
  static constexpr const char* ConfigKey = "PlayerTeamConfig";

  std::vector<Guid> DefaultCharacterIds;
};
BOOST_DESCRIBE_STRUCT(PlayerTeamConfig, (), (DefaultCharacterIds))

}  // namespace Zendra::Vantorra
