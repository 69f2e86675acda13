#pragma once

#include <span>
#include <vector>

#include "rules/combatants/stats_calculator.h"

namespace Zendra::Vantorra {

/// Makes the record of a new hero. Its `Id` stays empty until a repository stores it.
class PlayerCombatantFactory {
 public:
  explicit PlayerCombatantFactory(const IReadOnlyConfigHandler& configHandler)
      : _configHandler(configHandler), _calculator(configHandler) {}

  PlayerCombatant Create(const Guid& playerId, const Character& character) const;
  std::vector<PlayerCombatant> CreateRange(const Guid& playerId, std::span<const Shared<Character>> characters) const;

 private:
  const IReadOnlyConfigHandler& _configHandler;
  StatsCalculator _calculator;
};

}  // namespace Zendra::Vantorra
