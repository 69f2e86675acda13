/*
 * Turns an ability's steps into a flat list of nodes that are linked by id. Build makes operands
 * of the values, then Run takes the steps in order: a text is parsed and evaluated, an object is a
 * branch. A call is either expanded as a macro or checked by CheckNode and appended to the chain,
 * where the open ends tell which outputs lead to the new node. ReadMacros prepares the macros
 * beforehand, and the functions at the end read the finished graph.
 */
#include "tools/game_data/graphs/graph_builder.h"

#include <algorithm>
#include <set>

#include "tools/game_data/data_error.h"
#include "tools/game_data/graphs/expression.h"
#include "tools/game_data/graphs/node_signatures.h"

namespace Zendra::Vantorra::Authoring {
namespace {

using Form = Expression::Form;
using Names = std::map<std::string, Operand>;

/// The engine refuses a hundredth step.
constexpr std::size_t MaxNodes = 99;

/// Lays nodes on one chain. Constants and variables go in front of it, so that every branch can read them.
class GraphBuilder {
 public:
  GraphBuilder(Ability& ability, const Macros& macros) : _ability(ability), _macros(macros) {}

  void Build(const Json& steps, const AbilityValues& values) {
    Names names;
    for (const auto& [name, levels] : values) {
      // ["5"] becomes a constant, shared with any other "5"; ["100", "150"] becomes a variable
      // with two levels.
      names[name] = levels.size() == 1 ? Constant(levels[0]) : Variable(name, levels);
    }
    Run(steps, names);
    // The last front node is joined to the first of the chain below, so the chain may not be
    // empty.
    if (_chain.empty()) throw DataException("there is no step");
    for (const auto& [name, levels] : values) {
      if (!_namesRead.contains(name)) throw DataException("no step reads the value '{}'", name);
    }

    _ability.Nodes = _front;
    _ability.Nodes.insert(_ability.Nodes.end(), _chain.begin(), _chain.end());
    if (_ability.Nodes.size() > MaxNodes) {
      throw DataException("the graph has {} nodes, and {} are allowed", _ability.Nodes.size(), MaxNodes);
    }
    // Waits until all is laid, because constants still join the front while the chain grows. Front
    // nodes F0 and F1 before chain node C0 give F0 to F1 and F1 to C0.
    for (std::size_t i = 0; i < _front.size(); ++i) _ability.Nodes[i].OutputNodes = {_ability.Nodes[i + 1].Id};
  }

 private:
  /// An output that the next node of the chain will be joined to.
  struct OpenEnd {
    // An index into the chain, as its nodes move in memory when it grows.
    std::size_t Node;
    std::size_t Output;
  };

  // Takes a copy of the names, so what a branch or macro defines ends with it. The result is the
  // last step's, or Nothing for an empty list.
  Operand Run(const Json& steps, Names names) {
    Operand result{.Holds = Operand::Content::Nothing};
    for (const Json& step : FromJson<std::vector<Json>>(steps)) {
      result = step.is_object() ? RunBranch(step, names) : RunLine(FromJson<std::string>(step), names);
    }
    return result;
  }

  Operand RunLine(const std::string& line, Names& names) {
    return Within(fmt::format("\"{}\"", line), [&] {
      const Statement statement = ParseStatement(line);
      const Operand result = Evaluate(statement.Value, names);
      if (!statement.Name.empty()) names[statement.Name] = result;
      return result;
    });
  }

  Operand RunBranch(const Json& branch, Names names) {
    // The count adds 1 when there is an Else, so any other key makes the size wrong.
    if (!branch.contains("If") || !branch.contains("Then") || branch.size() != 2 + branch.count("Else")) {
      throw DataException("a branch has If, Then and perhaps Else");
    }
    const Guid condition = RunLine(FromJson<std::string>(branch["If"]), names).NodeId;
    // Both ways start from the end of the chain, so the Condition must be its last node; a
    // constant, or a result with nodes after it, is refused.
    if (_chain.empty() || _chain.back().Id != condition || _chain.back().Controller != "Condition") {
      throw DataException("If needs a Condition");
    }
    const std::size_t fork = _chain.size() - 1;
    _chain[fork].OutputNodes->resize(2);

    Run(branch["Then"], names);
    // The condition's output 0 led into Then; Else starts from output 1 while Then's ends wait.
    // Both sets meet at the next node. If C forks to A and there is no Else, the ends are output 1
    // of C and output 0 of A, so C can pass A by.
    const std::vector<OpenEnd> thenEnds = std::exchange(_openEnds, {{fork, 1}});
    Run(branch.value("Else", Json::array()), names);
    _openEnds.insert(_openEnds.end(), thenEnds.begin(), thenEnds.end());
    return {.Holds = Operand::Content::Nothing};
  }

  Operand Evaluate(const Expression& expression, const Names& names) {
    if (expression.Kind == Form::Gap) return {};
    if (expression.Kind == Form::Constant) return Constant(expression.Text);
    if (expression.Kind == Form::Name) {
      if (!names.contains(expression.Text)) throw DataException("'{}' is not defined", expression.Text);
      // Names inside a macro are its own: a parameter called damage must not pass for a use of the
      // value damage. Arguments are evaluated before the macro starts, so they do count.
      if (_macrosRunning.empty()) _namesRead.insert(expression.Text);
      return names.at(expression.Text);
    }
    std::vector<Operand> inputs;
    for (const Expression& argument : expression.Arguments) inputs.push_back(Evaluate(argument, names));
    return _macros.contains(expression.Text) ? Expand(expression.Text, inputs) : Append(expression.Text, inputs);
  }

  Operand Expand(const std::string& name, const std::vector<Operand>& inputs) {
    const Macro& macro = _macros.at(name);
    if (inputs.size() != macro.Parameters.size()) {
      throw DataException("{} takes ({})", name, fmt::join(macro.Parameters, ", "));
    }
    // A name stays in the set while its steps run, so a circle through a second macro is caught as
    // well.
    if (!_macrosRunning.insert(name).second) throw DataException("{} calls itself", name);
    Names parameters;
    // The steps see the parameters and no other name of the caller's. An input is laid once,
    // however often its parameter is read.
    for (std::size_t i = 0; i < inputs.size(); ++i) parameters[macro.Parameters[i]] = inputs[i];
    const Operand result = Run(macro.Steps, parameters);
    _macrosRunning.erase(name);
    return result;
  }

  Operand Append(const std::string& kind, const std::vector<Operand>& inputs) {
    Operand result = CheckNode(kind, inputs);
    result.NodeId = _chain.emplace_back(NewNode(kind, inputs)).Id;
    for (const OpenEnd& end : _openEnds) _chain[end.Node].OutputNodes->at(end.Output) = result.NodeId;
    _openEnds = {{_chain.size() - 1, 0}};
    return result;
  }

  Operand Constant(const std::string& text) {
    // One node for each text, so a repeated 5 counts once towards MaxNodes.
    if (!_constants.contains(text)) {
      AbilityNode& node = _front.emplace_back(NewNode("AssignedVariable", {}));
      node.AssignedValue = AbilityNodeData{text};
      _constants[text] = {Operand::Content::Text, node.Id, {text}};
    }
    return _constants[text];
  }

  Operand Variable(const std::string& name, const std::vector<std::string>& levels) {
    AbilityVariable variable{.Id = AsGuid(fmt::format("{}/{}", _ability.Id, name)), .Name = name};
    for (int level = 1; const std::string& text : levels) variable.Levels.push_back({level++, {text}});
    _ability.Variables.push_back(variable);
    const Operand id = Constant(variable.Id.ToString());
    // The operand carries the texts of all levels, so that CheckNode can test each of them.
    return {Operand::Content::Text, _front.emplace_back(NewNode("ExternalVariable", {id})).Id, levels};
  }

  AbilityNode NewNode(const std::string& kind, const std::vector<Operand>& inputs) const {
    // Numbered by the nodes laid so far: after 3 in front and 4 in the chain comes #7. Store the
    // node before making another, or both get the same id.
    AbilityNode node{.Id = AsGuid(fmt::format("{}#{}", _ability.Id, _front.size() + _chain.size())),
                     .OutputNodes = std::vector{Guid::Empty},
                     .InputNodes = std::vector<Guid>(),
                     .Controller = kind};
    for (const Operand& input : inputs) node.InputNodes->push_back(input.NodeId);
    return node;
  }

  Ability& _ability;
  const Macros& _macros;
  std::vector<AbilityNode> _front;
  std::vector<AbilityNode> _chain;
  std::vector<OpenEnd> _openEnds;
  Names _constants;
  std::set<std::string> _namesRead;
  std::set<std::string> _macrosRunning;
};

}  // namespace

Macros ReadMacros(const Json& json) {
  Macros macros;
  for (const auto& entry : FromJson<Dictionary<std::string, Json>>(json)) {
    Within(entry.first, [&] {
      const Expression heading = ParseStatement(entry.first).Value;
      // Words that begin with a capital or a digit are parsed as constants, so they cannot be
      // parameters; Name() with none is accepted.
      const bool namesOnly = std::ranges::all_of(heading.Arguments, [](auto& each) { return each.Kind == Form::Name; });
      if (heading.Kind != Form::Call || !namesOnly) throw DataException("a macro is headed Name(first, second)");
      // Evaluate looks among the macros first, so a macro would hide a node kind of the same name.
      if (macros.contains(heading.Text) || std::ranges::count(CallableNodeKinds(), heading.Text)) {
        throw DataException("the name is taken");
      }
      Macro& macro = macros[heading.Text];
      macro.Steps = entry.second;
      for (const Expression& parameter : heading.Arguments) macro.Parameters.push_back(parameter.Text);
    });
  }
  return macros;
}

// Nodes is replaced but Variables is added to, so build an ability once.
void BuildGraph(Ability& ability, const Json& steps, const AbilityValues& values, const Macros& macros) {
  GraphBuilder(ability, macros).Build(steps, values);
}

bool HasNode(const Ability& ability, std::string_view kind) {
  return std::ranges::count(ability.Nodes, kind, &AbilityNode::Controller) > 0;
}

// Finds constants and values with a single text; the texts of a value with several levels are in
// Variables, not in the nodes.
bool HasConstant(const Ability& ability, std::string_view text) {
  return std::ranges::any_of(
      ability.Nodes, [&](const AbilityNode& node) { return node.AssignedValue && node.AssignedValue->Value == text; });
}

std::vector<std::string> StatusEffectIds(const Ability& ability) {
  // Where each kind of node that lays an effect takes its id.
  static const std::map<std::string, std::size_t, std::less<>> positions{
      {"DamageOverTime", 5},
      {"HealOverTime", 3},
      {"ModifyAttackOverTime", 3},
      {"ModifyCriticalOverTime", 3},
      {"ModifyHealFactorOverTime", 3},
      {"ModifySpeedOverTime", 3},
      {"ModifySpiritOverTime", 3},
      {"ModifyExhaustionOverTime", 3},
      {"ModifyTargetConstraintOverTime", 3},
      {"MuteAbilities", 1},
      {"TriggerAbility", 1},
  };
  std::vector<std::string> ids;
  for (const AbilityNode& node : ability.Nodes) {
    const auto position = positions.find(node.Controller);
    if (position == positions.end() || !node.InputNodes || node.InputNodes->size() <= position->second) continue;
    const Guid input = node.InputNodes->at(position->second);
    const auto source = std::ranges::find(ability.Nodes, input, &AbilityNode::Id);
    // An id that varies by level comes from an ExternalVariable node and is passed over. An id
    // laid by two nodes is listed twice.
    if (source != ability.Nodes.end() && source->AssignedValue && source->AssignedValue->Value) {
      ids.push_back(*source->AssignedValue->Value);
    }
  }
  return ids;
}

}  // namespace Zendra::Vantorra::Authoring
