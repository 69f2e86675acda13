#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <typeinfo>
#include <utility>

#include "combat_engine/abilities/ability_graph.h"
#include "combat_engine/state/state_controller.h"
#include "commons/collections/lists.h"

namespace Zendra::Vantorra::Combat {

/// An input that is a list, or a single value that counts as a list of one. It is a view of another node's result.
template <class T>
class InputList {
 public:
  explicit InputList(const NodeList<T>& list) : _list(&list) {}
  explicit InputList(T single) : _single(single) {}

  std::span<const T> Items() const { return _list ? std::span(_list->data(), _list->size()) : std::span(&_single, 1); }
  /// Past the end, the last item stands in.
  T At(std::ptrdiff_t index) const { return ElementAtOrLast(Items(), index); }

 private:
  const NodeList<T>* _list = nullptr;
  T _single{};
};

/// Reads the inputs of the node that is running. Each kind of node names its inputs in a class derived from this.
/// An input is read only when it is asked for, so a node that has no target never misses one.
class AbilityNodeInputsBase : protected CurrentStateControllerBase {
 public:
  explicit AbilityNodeInputsBase(CombatState& state) : CurrentStateControllerBase(state) {}
  virtual ~AbilityNodeInputsBase() = default;

  void Initialize(const GraphNode& node);

 protected:
  template <class T>
  T GetInput(std::size_t index) const {
    if (const ExecutionResult* result = Source(index)) {
      if (std::optional<T> value = result->As<T>()) return std::move(*value);
    }
    Fail(index, typeid(T));
  }

  /// An input wired to a node without a result gives the type's zero, not the default.
  template <class T>
  T GetInput(std::size_t index, T defaultValue) const {
    const ExecutionResult* result = Source(index);
    if (!result) return defaultValue;
    return result->IsEmpty() ? T{} : result->As<T>().value_or(std::move(defaultValue));
  }

  template <class T>
  const NodeList<T>* FindInputList(std::size_t index) const {
    const ExecutionResult* result = Source(index);
    return result ? result->AsListOf<T>() : nullptr;
  }

  template <class T>
  InputList<T> GetInputList(std::size_t index) const {
    const NodeList<T>* list = FindInputList<T>(index);
    return list ? InputList<T>(*list) : InputList<T>(GetInput<T>(index));
  }

  template <class T>
  InputList<T> GetInputList(std::size_t index, T defaultValue) const {
    const NodeList<T>* list = FindInputList<T>(index);
    return list ? InputList<T>(*list) : InputList<T>(GetInput<T>(index, defaultValue));
  }

  /// A list of combatants, or a kind of target whose random pick stands for the turn.
  TargetList GetTargetsInput(std::size_t index) const;

 private:
  /// Null when the input is not connected.
  const ExecutionResult* Source(std::size_t index) const {
    static const ExecutionResult none;
    const int link = index < _node->Inputs.size() ? _node->Inputs[index] : GraphNode::NotConnected;
    if (link == GraphNode::NotConnected) return nullptr;
    return link == GraphNode::Missing ? &none : &_results[link];
  }

  [[noreturn]] void Fail(std::size_t index, const std::type_info& wanted) const;

  const GraphNode* _node = nullptr;
  std::span<const ExecutionResult> _results;
};

/// The inputs of a node that works on the combatants at position 0.
class TargetingInputs : public AbilityNodeInputsBase {
 public:
  using AbilityNodeInputsBase::AbilityNodeInputsBase;

  TargetList Targets() const { return GetTargetsInput(0); }
};

}  // namespace Zendra::Vantorra::Combat
