#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "combat_engine/state/execution_result.h"
#include "rules/characters/ability.h"

namespace Zendra::Vantorra::Combat {

class AbilityGraph;

/// A node whose links are places in its ability's node list.
struct GraphNode {
  /// A link to an id that no node has. As an output it ends the walk.
  static constexpr int Missing = -1;
  static constexpr int NotConnected = -2;

  const AbilityGraph* Graph = nullptr;
  const AbilityNode* Record = nullptr;
  /// The place of the node's kind in the graph's list of kinds.
  int Kind = 0;
  std::span<const int> Inputs;
  int FirstOutput = Missing;
  int LastOutput = Missing;
  std::optional<NodeConstant> Constant;
};

/// An ability's nodes with their links looked up and their constants converted. It never changes once built, so the
/// battles on every thread share it. Building it never fails: a fault in the graph counts only when a run reaches it.
class AbilityGraph {
 public:
  explicit AbilityGraph(Shared<Ability> ability);
  AbilityGraph(const AbilityGraph&) = delete;
  AbilityGraph& operator=(const AbilityGraph&) = delete;

  const Shared<Ability>& SharedAbility() const { return _ability; }
  const std::vector<GraphNode>& Nodes() const { return _nodes; }
  /// The names of the kinds of node in the graph, each once.
  const std::vector<std::string_view>& Kinds() const { return _kinds; }
  /// The first node that no node leads to.
  int StartNode() const;
  /// The variable's entry for the highest level not above `level`; null when that entry has no text.
  const NodeConstant* GetVariable(const Guid& variableId, int level) const;

 private:
  Shared<Ability> _ability;
  std::vector<GraphNode> _nodes;
  std::vector<int> _inputs;
  std::vector<std::string_view> _kinds;
  /// Every level of every variable, in the ability's order.
  std::vector<std::optional<NodeConstant>> _variableLevels;
  int _start;
};

/// The graph of the record, built when the process first takes the record into a battle, and shared by every battle
/// on any thread while the record lives.
std::shared_ptr<const AbilityGraph> GetAbilityGraph(const Shared<Ability>& ability);

}  // namespace Zendra::Vantorra::Combat
