#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <vector>

#include "rules/combatants/combatant.h"
#include "rules/economy/resource.h"

namespace Zendra::Vantorra {

/// The answer to every change of a hero.
struct ProgressionResult {
  std::optional<PlayerCombatant> Combatant;
  std::optional<std::vector<PlayerResource>> AffectedResources;
};
BOOST_DESCRIBE_STRUCT(ProgressionResult, (), (Combatant, AffectedResources))

}  // namespace Zendra::Vantorra
