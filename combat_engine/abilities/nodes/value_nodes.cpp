/*
 * Supplies the numbers, truth values and branches that ability graphs calculate with. The
 * arithmetic, condition and random nodes share PairInputs, which walks two lists side by side and
 * gives each pair to a function of the node. The condition node works in two steps: Evaluate
 * produces the list of test results, and GetNextNode then reduces that list to the output to
 * follow. Operators without a case throw instead of yielding a default value.
 */
#include <algorithm>
#include <cstddef>
#include <span>

#include "combat_engine/abilities/node_controller.h"
#include "combat_engine/abilities/nodes/catalogue.h"
#include "commons/math/random.h"

namespace Zendra::Vantorra::Combat {
namespace {

// Marked noreturn so that functions with a result can end in this call after their switch, without
// a dummy return value.
template <class TEnum>
[[noreturn]] void FailUnsupported(TEnum value) {
  throw NotSupportedException(fmt::format("{} {} is not supported.", GetShortName(typeid(TEnum)), EnumName(value)));
}

/// The inputs of a node that pairs the lists at positions 0 and 1. The shorter list repeats its last item.
struct PairInputs : AbilityNodeInputsBase {
  using AbilityNodeInputsBase::AbilityNodeInputsBase;

  template <class Combine>
  auto MapPairs(Combine combine) const {
    const auto first = GetInputList<FixedPoint>(0);
    const auto second = GetInputList<FixedPoint>(1);
    // The longer list sets the length: adding [1, 2, 3] and [10] gives [11, 12, 13]. When both are
    // empty, combine is never called and the result is empty.
    const auto count = std::max(std::ssize(first.Items()), std::ssize(second.Items()));
    // The item type follows from what combine returns, bool for comparisons and FixedPoint for
    // calculations. The call inside decltype is not evaluated, so a random node draws nothing
    // here.
    NodeList<decltype(combine(FixedPoint(), FixedPoint()))> results;
    for (std::ptrdiff_t i = 0; i < count; ++i) results.push_back(combine(first.At(i), second.At(i)));
    return results;
  }
};

class AssignedVariableController final : public AbilityNodeControllerBase {
 public:
  explicit AssignedVariableController(CombatState& state) : AbilityNodeControllerBase(state, "AssignedVariable") {}

  // Overrides Execute itself rather than Evaluate, as this node has no inputs to read. A node
  // without outputs is refused before its constant is looked at.
  ExecutionResult Execute(const GraphNode& node) override {
    if (!node.Record->OutputNodes)
      throw ExecutionException(fmt::format("Node {} has no OutputNodes.", node.Record->Id));
    // Passes the address of the constant held by the graph node, or null when it has none.
    return node.Constant ? &*node.Constant : nullptr;
  }
};

struct ExternalVariableInputs final : AbilityNodeInputsBase {
  using AbilityNodeInputsBase::AbilityNodeInputsBase;
  Guid ExternalId() const { return GetInput<Guid>(0); }
};

class ExternalVariableController final : public AbilityNodeControllerOf<ExternalVariableInputs> {
 public:
  explicit ExternalVariableController(CombatState& state) : AbilityNodeControllerOf(state, "ExternalVariable") {}

 private:
  ExecutionResult Evaluate(const GraphNode& node) override {
    // The ability's level goes along with the id, so a variable can have different values at
    // different levels.
    return node.Graph->GetVariable(Inputs().ExternalId(), CurrentAbility().Level());
  }
};

struct ArithmeticOperationInputs final : PairInputs {
  using PairInputs::PairInputs;
  ArithmeticOperation Operation() const { return GetInput<ArithmeticOperation>(2); }
};

class ArithmeticOperationController final : public AbilityNodeControllerOf<ArithmeticOperationInputs> {
 public:
  explicit ArithmeticOperationController(CombatState& state) : AbilityNodeControllerOf(state, "ArithmeticOperation") {}

 private:
  ExecutionResult Evaluate(const GraphNode&) override {
    // The operation is read once per pair, so with two empty lists even an unsupported one does
    // not throw.
    return Inputs().MapPairs([this](FixedPoint a, FixedPoint b) { return Calculate(a, Inputs().Operation(), b); });
  }

  static FixedPoint Calculate(FixedPoint a, ArithmeticOperation operation, FixedPoint b) {
    switch (operation) {
      case ArithmeticOperation::Multiply: return a * b;
      case ArithmeticOperation::Divide: return a / b;
      case ArithmeticOperation::Add: return a + b;
      // The order of the inputs matters here and in Divide: 7 at position 0 and 2 at position 1
      // give 5.
      case ArithmeticOperation::Subtract: return a - b;
    }
    FailUnsupported(operation);
  }
};

struct ConditionInputs final : PairInputs {
  using PairInputs::PairInputs;
  RelationalOperator Operator() const { return GetInput<RelationalOperator>(2); }
  Combat::Scope Scope() const { return GetInput<Combat::Scope>(3); }
};

/// Goes on at its first output when the test holds, else at its last.
class ConditionController final : public AbilityNodeControllerOf<ConditionInputs> {
 public:
  explicit ConditionController(CombatState& state) : AbilityNodeControllerOf(state, "Condition") {}

  // Must be given the result of this node's Evaluate, because the list of booleans is dereferenced
  // without a check.
  int GetNextNode(const GraphNode& node, const ExecutionResult& result) const override {
    const NodeList<bool>& tests = *result.AsListOf<bool>();
    // Any needs at least one true, and any other scope needs the absence of false. So [true,
    // false] holds for Any alone, while an empty list fails for Any and holds otherwise.
    const bool holds = Inputs().Scope() == Scope::Any ? Contains(tests, true) : !Contains(tests, false);
    return holds ? node.FirstOutput : node.LastOutput;
  }

 private:
  ExecutionResult Evaluate(const GraphNode&) override {
    return Inputs().MapPairs([this](FixedPoint a, FixedPoint b) { return Compare(a, Inputs().Operator(), b); });
  }

  static bool Compare(FixedPoint a, RelationalOperator relation, FixedPoint b) {
    switch (relation) {
      case RelationalOperator::Equal: return a == b;
      case RelationalOperator::NotEqual: return a != b;
      case RelationalOperator::GreaterThan: return a > b;
      case RelationalOperator::GreaterThanOrEqual: return a >= b;
      case RelationalOperator::LessThan: return a < b;
      case RelationalOperator::LessThanOrEqual: return a <= b;
    }
    FailUnsupported(relation);
  }
};

struct MeasuresInputs final : AbilityNodeInputsBase {
  using AbilityNodeInputsBase::AbilityNodeInputsBase;
  InputList<FixedPoint> Values() const { return GetInputList<FixedPoint>(0); }
  Combat::Measure Measure() const { return GetInput<Combat::Measure>(1); }
};

class MeasuresController final : public AbilityNodeControllerOf<MeasuresInputs> {
 public:
  explicit MeasuresController(CombatState& state) : AbilityNodeControllerOf(state, "Measures") {}

 private:
  ExecutionResult Evaluate(const GraphNode&) override {
    // Kept in a local so that the items the span refers to live until Calculate is done.
    const InputList<FixedPoint> values = Inputs().Values();
    // A list of one item rather than a bare number. In a node that pairs lists, it is repeated
    // against each item of a longer one.
    return NodeList<FixedPoint>{Calculate(values.Items(), Inputs().Measure())};
  }

  static FixedPoint Calculate(std::span<const FixedPoint> values, Measure measure) {
    switch (measure) {
      case Measure::Average: return Average(values);
      case Measure::Median: return Median(values);
      case Measure::Mode: return Mode(values);
      case Measure::Sum: return Sum(values);
      case Measure::Highest: return Extremes(values).max;
      case Measure::Lowest: return Extremes(values).min;
      // The distance between the ends: 3, 9 and 5 give 9 - 3 = 6.
      case Measure::Span: return Extremes(values).max - Extremes(values).min;
    }
    FailUnsupported(measure);
  }

  static std::ranges::min_max_result<FixedPoint> Extremes(std::span<const FixedPoint> values) {
    // The standard minmax requires at least one item, so the empty case has to be stopped before
    // the call.
    if (values.empty()) throw InvalidOperationException("Sequence contains no elements");
    return std::ranges::minmax(values);
  }
};

struct RandomValueInputs final : PairInputs {
  using PairInputs::PairInputs;
};

class RandomValueController final : public AbilityNodeControllerOf<RandomValueInputs> {
 public:
  explicit RandomValueController(CombatState& state) : AbilityNodeControllerOf(state, "RandomValue") {}

 private:
  ExecutionResult Evaluate(const GraphNode&) override {
    // Makes one draw per pair, in list order: minimums [1, 5] with the maximum [10] draw first
    // between 1 and 10, then between 5 and 10. Changing the length of either list can therefore
    // shift later draws.
    return Inputs().MapPairs([this](FixedPoint min, FixedPoint max) { return Random().NextFixedPoint(min, max); });
  }
};

}  // namespace

void RegisterValueNodes(CompositeAbilityNodeController& nodes, CombatState& state) {
  // These controllers need nothing but the combat state, so the composite can construct them from
  // their types.
  nodes.Register<AssignedVariableController, ExternalVariableController, ArithmeticOperationController,
                 ConditionController, MeasuresController, RandomValueController>(state);
}

}  // namespace Zendra::Vantorra::Combat
