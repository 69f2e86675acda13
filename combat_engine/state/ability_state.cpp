/*
 * Keeps one ability's level, cooldown and node results while a battle runs. The results lie
 * parallel to the blueprint's node list, so a node's output is found by its position, and
 * readiness is a separate check that throws.
 */
#include "combat_engine/state/ability_state.h"

#include <fmt/format.h>

#include <utility>

#include "combat_engine/abilities/ability_graph.h"
#include "combat_engine/state/execution_result.h"

namespace Zendra::Vantorra::Combat {

AbilityState::AbilityState(const Guid& id, Shared<Vantorra::Ability> ability, int level)
    : _id(id),
      _ability(std::move(ability)),
      _graph(GetAbilityGraph(_ability)),
      _originalLevel(level),
      _level(level),
      _currentCooldown(_ability->InitialCooldown) {}

// Defined here because the header only forward-declares `ExecutionResult`, which the vector needs
// complete to copy or destroy its elements.
AbilityState::AbilityState(const AbilityState&) = default;
AbilityState::AbilityState(AbilityState&&) noexcept = default;
AbilityState& AbilityState::operator=(const AbilityState&) = default;
AbilityState& AbilityState::operator=(AbilityState&&) noexcept = default;
AbilityState::~AbilityState() = default;

const ExecutionResult& AbilityState::GetExecutionResult(const Guid& nodeId) const {
  for (std::size_t i = 0; i < _currentExecutionResults.size(); ++i) {
    const ExecutionResult& result = _currentExecutionResults[i];
    // Result `i` belongs to node `i`. Empty results are skipped, so a node that left nothing fails
    // below just like an unknown id.
    if (!result.IsEmpty() && _ability->Nodes.at(i).Id == nodeId) return result;
  }
  throw ExecutionException(
      fmt::format("Can not get execution result with id {0} for ability '{1}'.", nodeId, _ability->Name));
}

void VerifyReady(const AbilityState& ability) {
  if (ability.IsReady()) return;
  throw ArgumentException(fmt::format("Ability with id {0} is not ready to use.", ability.Ability().Id), "abilityId");
}

}  // namespace Zendra::Vantorra::Combat
