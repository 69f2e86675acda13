#include "combat_engine/abilities/ability_controller.h"

#include "combat_engine/combat_manager.h"

namespace Zendra::Vantorra::Combat {

void AbilityControllerBase::Execute(const Guid& abilityId, std::optional<int> abilityLevel,
                                    const Selection& selectedCombatantIds) {
  CombatantState& combatant = CurrentCombatant();
  CurrentTurnOrder().SelectCombatants(selectedCombatantIds);
  combatant.SetCurrentAbility(abilityId, abilityLevel);

  AbilityState& ability = CurrentAbility();
  const AbilityGraph& graph = GetGraph(ability);
  std::vector<ExecutionResult>& results = ability.CurrentExecutionResults();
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

const AbilityGraph& AbilityControllerBase::GetGraph(const AbilityState& ability) {
  return _graphs.try_emplace(&ability.Ability(), ability.SharedAbility(), _nodeController).first->second;
}

void AbilityControllerBase::Walk(const AbilityGraph& graph, std::vector<ExecutionResult>& results) {
  int steps = 0;
  for (int index = graph.StartNode(); index != GraphNode::Missing;) {
    if (++steps == MaxRecursiveCalls) throw StackOverflowException("Max number of recursions in ability execution.");
    const GraphNode& node = graph.Nodes()[index];
    IAbilityNodeController& controller =
        node.Controller ? *node.Controller : _nodeController.GetController(node.Record->Controller);
    results[index] = controller.Execute(node);
    index = controller.GetNextNode(node, results[index]);
  }
}

}  // namespace Zendra::Vantorra::Combat
