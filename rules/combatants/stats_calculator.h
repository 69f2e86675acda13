#pragma once

#include "rules/characters/character.h"
#include "rules/combatants/character_specific_config_handler.h"
#include "rules/combatants/combatant_configs.h"

namespace Zendra::Vantorra {

class StatsCalculationConfigHandler : public CharacterSpecificConfigHandlerBase<StatsCalculationConfig> {
 public:
  explicit StatsCalculationConfigHandler(const IReadOnlyConfigHandler& baseHandler,
                                         IConfigHandler* writableBaseHandler = nullptr);

  FixedPoint GetHealthFactor(const PlayerCombatant& combatant) const;
  FixedPoint GetAttackFactor(const PlayerCombatant& combatant) const;
  FixedPoint GetSpiritFactor(const PlayerCombatant& combatant) const;
  FixedPoint GetShield(const PlayerCombatant& combatant) const;
};

class IStatsCalculator {
 public:
  virtual ~IStatsCalculator() = default;
  virtual void Calculate(PlayerCombatant& combatant, const Character& character) const = 0;
};

/// Derives a hero's stats from its level, stars and tier.
class StatsDecorator final : public IStatsCalculator {
 public:
  explicit StatsDecorator(const IReadOnlyConfigHandler& configHandler) : _config(configHandler) {}
  void Calculate(PlayerCombatant& combatant, const Character& character) const override;

 private:
  StatsCalculationConfigHandler _config;
};

/// Sums a hero's stats, abilities and tier into its power.
class PowerDecorator final : public IStatsCalculator {
 public:
  explicit PowerDecorator(const IReadOnlyConfigHandler& configHandler);
  void Calculate(PlayerCombatant& combatant, const Character& character) const override;

 private:
  PowerCalculationConfig _config;
};

/// Gives a hero the active abilities that it lacks, at level 1.
class AbilityLevelDecorator final : public IStatsCalculator {
 public:
  void Calculate(PlayerCombatant& combatant, const Character& character) const override;
};

/// Recomputes a hero after a change. Client and server must agree on the result to the last bit.
class StatsCalculator final : public IStatsCalculator {
 public:
  explicit StatsCalculator(const IReadOnlyConfigHandler& configHandler)
      : _stats(configHandler), _power(configHandler) {}
  void Calculate(PlayerCombatant& combatant, const Character& character) const override;

 private:
  StatsDecorator _stats;
  PowerDecorator _power;
  AbilityLevelDecorator _abilityLevels;
};

}  // namespace Zendra::Vantorra
