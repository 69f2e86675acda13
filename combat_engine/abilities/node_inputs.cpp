/*
 * Binds a node's inputs to the results of the current ability, and handles target inputs and type
 * errors. Initialize must run before any input is read, because the getters use the node and the
 * results that it stores.
 */
#include "combat_engine/abilities/node_inputs.h"

#include <fmt/format.h>

#include <string>

#include "commons/type_name.h"

namespace Zendra::Vantorra::Combat {
namespace {

std::string ValueTypeName(const std::type_info& type) {
  if (type == typeid(int)) return "Int32";
  if (type == typeid(bool)) return "Boolean";
  if (type == typeid(std::string)) return "String";
  return GetShortName(type);
}

}  // namespace

void AbilityNodeInputsBase::Initialize(const GraphNode& node) {
  VerifyNotNull(node.Record->InputNodes, "InputNodes");
  VerifyNotNull(node.Record->OutputNodes, "OutputNodes");
  _node = &node;
  _results = CurrentAbility().CurrentExecutionResults();
}

TargetList AbilityNodeInputsBase::GetTargetsInput(std::size_t index) const {
  // A list of combatants is taken as it is, and a result that had no targets gives an empty list.
  // Anything else must hold a kind of target, or GetInput fails.
  if (const ExecutionResult* result = Source(index)) {
    if (const TargetList* list = result->AsListOf<CombatantState*>()) return *list;
    if (result->HadNoTargets()) return {};
  }
  return GetTargets(CurrentTurnOrder(), GetInput<Target>(index), true);
}

void AbilityNodeInputsBase::Fail(std::size_t index, const std::type_info& wanted) const {
  // A source without a result has an error of its own, which this look-up raises.
  if (Source(index)) CurrentAbility().GetExecutionResult(_node->Record->InputNodes->at(index));
  throw ExecutionException(fmt::format("Parameter with index {0} in {1} is not connected to a {2} node.", index,
                                       GetShortName(typeid(*this)), ValueTypeName(wanted)));
}

}  // namespace Zendra::Vantorra::Combat
