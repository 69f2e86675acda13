#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <vector>

#include "combat_engine/combat_context.h"
#include "commons/guid.h"

namespace Zendra::Vantorra::Combat {
class CombatState;
}

namespace Zendra::Vantorra::Combat::Hybrid {

/// Plays a card; with a `Position`, moves it in the hand instead; with no card, passes.
struct CombatAction {
  Guid CardId;
  std::optional<int> Position;
  /// None keeps the last selection and an empty list clears it, yet the two compare equal.
  std::optional<std::vector<Guid>> SelectedCombatantIds;

  bool operator==(const CombatAction& other) const;
  int GetHashCode() const;
};
BOOST_DESCRIBE_STRUCT(CombatAction, (), (CardId, Position, SelectedCombatantIds))

using CombatResult = Combat::CombatResult<CombatAction>;

const std::vector<CombatAction>& GetCombatActions(const CombatState& state);

/// Whoever chooses a side's actions: the player or the AI.
class IInputStrategy {
 public:
  virtual ~IInputStrategy() = default;
  virtual CombatAction Execute(const CombatState& state) = 0;
};

}  // namespace Zendra::Vantorra::Combat::Hybrid
