/*
 * Turns an ability record into a graph that is walked by list position instead of by id, and keeps
 * built graphs for the whole process. The constructor resolves links to places in the node list,
 * numbers the controller kinds and converts constants. StartNode and GetVariable then only read
 * what was built, and raise the errors that building left alone. Nodes point into the record, so
 * the graph holds a share of it.
 */
#include "combat_engine/abilities/ability_graph.h"

#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <cstddef>
#include <iterator>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "combat_engine/state/ability_state.h"
#include "commons/collections/lists.h"

namespace Zendra::Vantorra::Combat {
namespace {

std::optional<NodeConstant> ConstantOf(const AbilityNodeData& data) {
  return data.Value ? std::optional(NodeConstant(*data.Value)) : std::nullopt;
}

/// A graph's node ids in order, each with its place in the list. Equal ids keep the list's order.
using NodeIndex = boost::container::small_vector<std::pair<Guid, int>, 32>;

NodeIndex IndexNodes(const std::vector<AbilityNode>& records) {
  NodeIndex index;
  for (int i = 0; i < std::ssize(records); ++i) index.emplace_back(records[i].Id, i);
  // Stability matters: if A sorts before B, the ids B, A, A become (A,1), (A,2), (B,0), and Find
  // gives 1 for A, the earlier of the two.
  std::ranges::stable_sort(index, {}, &NodeIndex::value_type::first);
  return index;
}

/// The place of the first node with that id.
int Find(const NodeIndex& index, const Guid& nodeId) {
  const auto found = std::ranges::lower_bound(index, nodeId, {}, &NodeIndex::value_type::first);
  return found != index.end() && found->first == nodeId ? found->second : GraphNode::Missing;
}

/// The first node that no node leads to.
int FindStart(const std::vector<AbilityNode>& records) {
  boost::container::small_vector<Guid, 32> targets;
  for (const AbilityNode& record : records) {
    const std::vector<Guid>& outputs = NonNull(record.OutputNodes);
    targets.insert(targets.end(), outputs.begin(), outputs.end());
  }
  std::ranges::sort(targets);
  // An empty list, or one where every node has something leading to it, as in a closed loop, ends
  // in Missing.
  for (int i = 0; i < std::ssize(records); ++i) {
    if (!std::ranges::binary_search(targets, records[i].Id)) return i;
  }
  return GraphNode::Missing;
}

}  // namespace

AbilityGraph::AbilityGraph(Shared<Ability> ability) : _ability(std::move(ability)), _start(FindStart(_ability->Nodes)) {
  const NodeIndex index = IndexNodes(_ability->Nodes);
  // The nodes keep views of the input list, so it must never move.
  std::size_t inputCount = 0;
  for (const AbilityNode& record : _ability->Nodes) inputCount += NonNull(record.InputNodes).size();
  _inputs.reserve(inputCount);

  _nodes.reserve(_ability->Nodes.size());
  for (const AbilityNode& record : _ability->Nodes) {
    const std::vector<Guid>& inputs = NonNull(record.InputNodes);
    const std::vector<Guid>& outputs = NonNull(record.OutputNodes);
    // An empty id means that nothing is wired, an unknown one gives Missing. Readers of inputs
    // treat them differently: the first may take a default, the second counts as a node without a
    // result.
    for (const Guid& id : inputs) _inputs.push_back(id.IsEmpty() ? GraphNode::NotConnected : Find(index, id));
    const int firstOutput = Find(index, outputs.empty() ? Guid::Empty : outputs.front());
    // Kinds are numbered as they are first met: controllers Damage, Heal, Damage give 0, 1, 0.
    const auto kind = std::ranges::find(_kinds, std::string_view(record.Controller)) - _kinds.begin();
    if (kind == std::ssize(_kinds)) _kinds.push_back(record.Controller);
    // The last entries of _inputs are those just pushed for this node. Of the outputs only the
    // first and the last are kept; a single output serves as both.
    _nodes.push_back({.Graph = this,
                      .Record = &record,
                      .Kind = static_cast<int>(kind),
                      .Inputs = std::span(_inputs).last(inputs.size()),
                      .FirstOutput = firstOutput,
                      .LastOutput = outputs.size() > 1 ? Find(index, outputs.back()) : firstOutput,
                      .Constant = record.AssignedValue ? ConstantOf(*record.AssignedValue) : std::nullopt});
  }

  for (const AbilityVariable& variable : _ability->Variables) {
    for (const AbilityVariableLevel& level : variable.Levels) _variableLevels.push_back(ConstantOf(level.Data));
  }
}

int AbilityGraph::StartNode() const {
  if (_start == GraphNode::Missing) throw ExecutionException("No starting node found for ability.");
  return _start;
}

const NodeConstant* AbilityGraph::GetVariable(const Guid& variableId, int level) const {
  // Skips the entries of earlier variables in the flat list that the constructor filled in the
  // same order: after a variable with 3 levels, entry 1 of the next one is at 3 + 1 = 4.
  std::size_t offset = 0;
  for (const AbilityVariable& variable : _ability->Variables) {
    const std::vector<AbilityVariableLevel>& levels = variable.Levels;
    if (variable.Id != variableId) {
      offset += levels.size();
      continue;
    }
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      // Levels may come in any order. With entries for 1, 5 and 10, level 7 picks 5; of equal
      // entries the first stays, as the comparison is strict.
      if (levels[i].Level <= level && (!best || levels[i].Level > levels[*best].Level)) best = i;
    }
    if (!best) {
      throw InvalidOperationException(fmt::format("Variable '{0}' of ability '{1}' has no entry for level {2}.",
                                                  variable.Name, _ability->Name, level));
    }
    const std::optional<NodeConstant>& constant = _variableLevels[offset + *best];
    return constant ? &*constant : nullptr;
  }
  throw InvalidOperationException(fmt::format("Ability '{0}' has no variable {1}.", _ability->Name, variableId));
}

std::shared_ptr<const AbilityGraph> GetAbilityGraph(const Shared<Ability>& ability) {
  // Never destroyed, as threads may still fight while the process ends.
  static auto& graphs = *new std::unordered_map<const Ability*, std::shared_ptr<const AbilityGraph>>();
  static std::mutex mutex;
  // Held during the build too, so threads that ask for one record at the same time get the same
  // graph. The record's address can serve as the key because the stored graph keeps the record
  // alive.
  const std::scoped_lock lock(mutex);
  if (const auto found = graphs.find(ability.get()); found != graphs.end()) return found->second;
  // A record that only its graph holds can never be asked for again: its repository has let it go.
  std::erase_if(graphs, [](const auto& entry) { return entry.second->SharedAbility().use_count() == 1; });
  return graphs.emplace(ability.get(), std::make_shared<const AbilityGraph>(ability)).first->second;
}

}  // namespace Zendra::Vantorra::Combat
