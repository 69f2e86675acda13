#pragma once

#include <string>
#include <vector>

#include "rules/characters/ability.h"

namespace Zendra::Vantorra::Combat::Testing {

/// A node together with the nodes that feed it. A text is a constant, and `{}` an input left unconnected.
struct Node {
  Node() = default;
  Node(const char* text) : Kind("AssignedVariable"), Texts{text} {}

  std::string Kind;
  std::vector<Node> Inputs;
  std::vector<std::string> Texts;
};

Node Op(std::string kind, std::vector<Node> inputs);
/// A variable with an entry for each level from 1.
Node PerLevel(std::vector<std::string> texts);

Node Damage(Node targets, Node amount);
Node Heal(Node targets, Node amount);
/// The acting combatant's stat times a factor.
Node Scaled(const char* stat, Node factor);

/// Chains the steps, each after its inputs. A "Condition" that does not hold ends the run.
Ability MakeAbility(const std::string& name, const std::vector<Node>& steps, AbilityType type = AbilityType::Active);

}  // namespace Zendra::Vantorra::Combat::Testing
