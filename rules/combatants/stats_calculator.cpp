/*
 * Recomputes a hero's stats, power and ability levels from its blueprint and the configuration.
 * StatsCalculator runs three steps over the same combatant, each writing its own part. Power reads
 * the stats that the first step has just written, so that order must hold. Level, stars and
 * ascension tier are inputs and must be set beforehand.
 */
#include "rules/combatants/stats_calculator.h"

namespace Zendra::Vantorra {

StatsCalculationConfigHandler::StatsCalculationConfigHandler(const IReadOnlyConfigHandler& baseHandler,
                                                             IConfigHandler* writableBaseHandler)
    : CharacterSpecificConfigHandlerBase(baseHandler, writableBaseHandler) {}

FixedPoint StatsCalculationConfigHandler::GetHealthFactor(const PlayerCombatant& combatant) const {
  // The character's own record is used whole if there is one, so it needs an entry for this star
  // rating itself; the common table is not consulted for a gap.
  return Get(combatant).HealthStarContributionFactor.At(combatant.Stars);
}

FixedPoint StatsCalculationConfigHandler::GetAttackFactor(const PlayerCombatant& combatant) const {
  return Get(combatant).AttackStarContributionFactor.At(combatant.Stars);
}

FixedPoint StatsCalculationConfigHandler::GetSpiritFactor(const PlayerCombatant& combatant) const {
  return Get(combatant).SpiritStarContributionFactor.At(combatant.Stars);
}

FixedPoint StatsCalculationConfigHandler::GetShield(const PlayerCombatant& combatant) const {
  // Goes through the base handler directly, so shield has no per-character override.
  return BaseHandler().Get<ShieldCalculationConfig>().ShieldAmount.At(combatant.AscensionTier);
}

void StatsDecorator::Calculate(PlayerCombatant& combatant, const Character& character) const {
  const FixedPoint level = FixedPoint::FromLong(combatant.Level);
  // Starts from the blueprint rather than the hero's current stats, so repeated calls do not pile
  // up growth. Critical and Speed stay at their base values.
  Stats stats = character.BaseStats;
  // With base health 100, level 10 and a factor of 2.5, health becomes 125.
  stats.Health += level * _config.GetHealthFactor(combatant);
  stats.Attack += level * _config.GetAttackFactor(combatant);
  stats.Spirit += level * _config.GetSpiritFactor(combatant);
  stats.Shield += _config.GetShield(combatant);
  combatant.Stats = stats;
}

PowerDecorator::PowerDecorator(const IReadOnlyConfigHandler& configHandler)
    : _config(configHandler.Get<PowerCalculationConfig>()) {}

void PowerDecorator::Calculate(PlayerCombatant& combatant, const Character& character) const {
  // Called only for its failure: power is defined for heroes alone.
  VerifyNotNull(character.HeroAttributes, "HeroAttributes");
  FixedPoint abilityPoints;
  for (const auto& [id, level] : combatant.AbilityLevels)
    abilityPoints += _config.AbilityLevelContributionPoints.At(level);

  // Shield, Critical and Speed do not count toward power.
  FixedPoint sum = combatant.Stats.Health * _config.HealthNormalisedFactor;
  sum += combatant.Stats.Attack * _config.AttackNormalisedFactor;
  sum += combatant.Stats.Spirit * _config.SpiritNormalisedFactor;
  sum += abilityPoints;
  sum += _config.PassiveAbilityCountContributionPoints.At(static_cast<int>(character.PassiveAbilityIds.size()));
  sum += _config.AscensionTierContributionPoints.At(combatant.AscensionTier);
  // The last factor applies to the points as well as the weighted stats: a sum of 200 with a
  // factor of 0.5 gives 100.
  combatant.Power = sum * _config.PowerNormalisedFactor;
}

void AbilityLevelDecorator::Calculate(PlayerCombatant& combatant, const Character& character) const {
  // A full set is left alone, or an ability that an upgrade has replaced would come back.
  constexpr std::size_t FullSet = 4;
  if (combatant.AbilityLevels.size() >= FullSet) return;
  for (const Guid& id : character.ActiveAbilityIds) {
    // Levels already reached are kept; only missing abilities are added.
    if (!combatant.AbilityLevels.ContainsKey(id)) combatant.AbilityLevels.Add(id, 1);
  }
}

void StatsCalculator::Calculate(PlayerCombatant& combatant, const Character& character) const {
  // Power comes before the ability levels, so a new hero has no ability points yet.
  _stats.Calculate(combatant, character);
  _power.Calculate(combatant, character);
  // The levels added here enter the power at the next calculation, not in this one.
  _abilityLevels.Calculate(combatant, character);
}

}  // namespace Zendra::Vantorra
