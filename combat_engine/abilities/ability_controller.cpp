/*
 * Carries out one ability from selection to notification. Execute sets the targets and the current
 * ability, then Walk follows the graph, where each node's result decides which node comes next.
 * Listeners are told before and after, and the combatant's status effects once the walk is done.
 */
#include "combat_engine/abilities/ability_controller.h"

#include "combat_engine/combat_manager.h"

namespace Zendra::Vantorra::Combat {

void AbilityControllerBase::Execute(const Guid& abilityId, std::optional<int> abilityLevel,
                                    const Selection& selectedCombatantIds) {
  CombatantState& combatant = CurrentCombatant();
  CurrentTurnOrder().SelectCombatants(selectedCombatantIds);
  combatant.SetCurrentAbility(abilityId, abilityLevel);

  AbilityState& ability = CurrentAbility();
  const AbilityGraph& graph = ability.Graph();
  std::vector<ExecutionResult>& results = ability.CurrentExecutionResults();
  // Resizing keeps the old elements, so results of an earlier run are cleared first. Each node
  // then has the slot of its own index.
  for (ExecutionResult& result : results) result.Clear();
  results.resize(graph.Nodes().size());

  Manager().AbilityExecuting({&State()});
  ability.TriggerCooldown();
  Walk(graph, results);
  for (const auto& effect : combatant.StatusEffects()) {
    _nodeController.GetStatusEffectController(*effect).AbilityExecuted(*effect, ability);
  }
  Manager().AbilityExecuted({&State()});
}

const std::vector<IAbilityNodeController*>& AbilityControllerBase::GetControllers(const AbilityGraph& graph) {
  const auto [found, added] = _controllers.try_emplace(&graph);
  if (added) {
    found->second.reserve(graph.Kinds().size());
    for (const std::string_view kind : graph.Kinds()) found->second.push_back(_nodeController.FindController(kind));
  }
  // An unordered_map keeps its elements in place when it grows, so this reference outlasts later
  // additions.
  return found->second;
}

void AbilityControllerBase::Walk(const AbilityGraph& graph, std::vector<ExecutionResult>& results) {
  const std::vector<IAbilityNodeController*>& controllers = GetControllers(graph);
  int steps = 0;
  for (int index = graph.StartNode(); index != GraphNode::Missing;) {
    // Counted before the node runs: 99 nodes can execute, and the 100th step throws, which also
    // ends a graph that loops.
    if (++steps == MaxRecursiveCalls) throw StackOverflowException("Max number of recursions in ability execution.");
    const GraphNode& node = graph.Nodes()[index];
    IAbilityNodeController* const found = controllers[node.Kind];
    // An unknown kind matters only when the walk reaches its node.
    IAbilityNodeController& controller = found ? *found : _nodeController.GetController(node.Record->Controller);
    results[index] = controller.Execute(node);
    index = controller.GetNextNode(node, results[index]);
  }
}

}  // namespace Zendra::Vantorra::Combat
