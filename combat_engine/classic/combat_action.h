#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <vector>

#include "combat_engine/combat_context.h"
#include "commons/guid.h"

namespace Zendra::Vantorra::Combat {
class CombatState;
}

namespace Zendra::Vantorra::Combat::Classic {

/// Uses one active ability of the combatant whose turn it is.
struct CombatAction {
  Guid AbilityId;
  /// None keeps the last selection and an empty list clears it, yet the two compare equal.
  std::optional<std::vector<Guid>> SelectedCombatantIds;

  bool operator==(const CombatAction& other) const;
  int GetHashCode() const;
};
BOOST_DESCRIBE_STRUCT(CombatAction, (), (AbilityId, SelectedCombatantIds))

using CombatResult = Combat::CombatResult<CombatAction>;

const std::vector<CombatAction>& GetCombatActions(const CombatState& state);

/// Whoever chooses a side's actions: the player or the AI.
class IInputStrategy {
 public:
  virtual ~IInputStrategy() = default;
  virtual CombatAction Execute(const CombatState& state) = 0;
};

}  // namespace Zendra::Vantorra::Combat::Classic
