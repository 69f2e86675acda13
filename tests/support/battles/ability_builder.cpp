/*
 * Flattens a tree of nodes into the list that an ability holds. The small builders nest nodes as
 * inputs of one another, and MakeAbility appends each step in turn, inputs first, so that every
 * node follows what it reads.
 */
#include "tests/support/battles/ability_builder.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace Zendra::Vantorra::Combat::Testing {
namespace {

// Returns the id of the node for its reader to list as an input. Heal("Self", "5") becomes node 1
// for "Self", 2 for "5" and 3 for the heal, which has inputs 1 and 2, and the run goes 1, 2, 3. An
// empty kind adds no node and gives the empty id.
Guid Append(Ability& ability, const Node& node) {
  if (node.Kind.empty()) return Guid::Empty;

  std::vector<Guid> inputs;
  for (const Node& input : node.Inputs) inputs.push_back(Append(ability, input));
  if (node.Kind == "ExternalVariable" && inputs.empty()) {
    // Variables count from 1000, apart from the node ids, which count from 1. The variable's id
    // reaches its node as a constant input.
    AbilityVariable variable{.Id = AsGuid(1000 + std::ssize(ability.Variables))};
    for (int i = 0; i < std::ssize(node.Texts); ++i) variable.Levels.push_back({i + 1, {node.Texts[i]}});
    inputs.push_back(Append(ability, variable.Id.ToString().c_str()));
    ability.Variables.push_back(std::move(variable));
  }

  const Guid id = AsGuid(std::ssize(ability.Nodes) + 1);
  if (!ability.Nodes.empty()) {
    AbilityNode& previous = ability.Nodes.back();
    previous.OutputNodes->push_back(id);
    // A condition has a second output, left empty here, so one branch goes on and the other leads
    // nowhere.
    if (previous.Controller == "Condition") previous.OutputNodes->push_back(Guid::Empty);
  }
  AbilityNode& added = ability.Nodes.emplace_back(AbilityNode{id, std::vector<Guid>(), inputs, {}, node.Kind});
  if (node.Kind == "AssignedVariable") added.AssignedValue = {node.Texts.at(0)};
  return id;
}

}  // namespace

Node Op(std::string kind, std::vector<Node> inputs) {
  Node node;
  node.Kind = std::move(kind);
  node.Inputs = std::move(inputs);
  return node;
}

Node PerLevel(std::vector<std::string> texts) {
  Node node = Op("ExternalVariable", {});
  node.Texts = std::move(texts);
  return node;
}

Node Damage(Node targets, Node amount) { return Op("Damage", {std::move(targets), std::move(amount), "None", "0"}); }

Node Heal(Node targets, Node amount) { return Op("Heal", {std::move(targets), std::move(amount)}); }

Node Scaled(const char* stat, Node factor) {
  return Op("ArithmeticOperation", {Op("CombatantStat", {"Self", stat}), std::move(factor), "Multiply"});
}

Ability MakeAbility(const std::string& name, const std::vector<Node>& steps, AbilityType type) {
  Ability ability;
  ability.Id = AsGuid(name);
  ability.Name = name;
  ability.Type = type;
  for (const Node& step : steps) Append(ability, step);
  return ability;
}

}  // namespace Zendra::Vantorra::Combat::Testing
