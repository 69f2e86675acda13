#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "combat_engine/abilities/ability_graph.h"
#include "combat_engine/abilities/composite_node_controller.h"
#include "combat_engine/state/state_controller.h"
#include "commons/errors.h"

namespace Zendra::Vantorra::Combat {

/// A graph's walk took too many steps.
class StackOverflowException : public Exception {
  using Exception::Exception;
};

/// Runs abilities for the current combatant by walking their graphs.
class AbilityControllerBase : protected CurrentStateControllerBase {
 public:
  /// The step with this number is refused.
  static constexpr int MaxRecursiveCalls = 100;

  explicit AbilityControllerBase(CombatState& state) : CurrentStateControllerBase(state), _nodeController(state) {}

  const CompositeAbilityNodeController& NodeController() const { return _nodeController; }

  /// Without a level, the ability runs at the combatant's own.
  void Execute(const Guid& abilityId, std::optional<int> abilityLevel, const Selection& selectedCombatantIds);

 private:
  /// The controller of each kind of node in the graph, or null for an unknown kind.
  const std::vector<IAbilityNodeController*>& GetControllers(const AbilityGraph& graph);
  void Walk(const AbilityGraph& graph, std::vector<ExecutionResult>& results);

  CompositeAbilityNodeController _nodeController;
  /// The graphs are shared with other battles, so the kinds are looked up here, once for each graph in the battle.
  std::unordered_map<const AbilityGraph*, std::vector<IAbilityNodeController*>> _controllers;
};

}  // namespace Zendra::Vantorra::Combat
