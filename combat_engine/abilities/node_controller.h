#pragma once

#include <fmt/format.h>

#include <optional>
#include <string_view>
#include <typeinfo>

#include "combat_engine/abilities/ability_graph.h"
#include "combat_engine/abilities/composite_node_controller.h"
#include "combat_engine/abilities/node_inputs.h"
#include "combat_engine/state/state_controller.h"
#include "commons/errors.h"
#include "commons/type_name.h"

// The bases of the node kinds, from the plainest to those that leave a lasting effect.

namespace Zendra::Vantorra::Combat {

class AbilityNodeControllerBase : public IAbilityNodeController, protected CurrentStateControllerBase {
 public:
  std::string_view GetSerializationId() const final { return _id; }
  int GetNextNode(const GraphNode& node, const ExecutionResult&) const override { return node.FirstOutput; }

 protected:
  AbilityNodeControllerBase(CombatState& state, std::string_view id) : CurrentStateControllerBase(state), _id(id) {}

 private:
  std::string_view _id;
};

template <class TInputs>
class AbilityNodeControllerOf : public AbilityNodeControllerBase {
 public:
  ExecutionResult Execute(const GraphNode& node) final {
    _inputs.Initialize(node);
    return Evaluate(node);
  }

 protected:
  AbilityNodeControllerOf(CombatState& state, std::string_view id)
      : AbilityNodeControllerBase(state, id), _inputs(state) {}

  const TInputs& Inputs() const { return _inputs; }
  virtual ExecutionResult Evaluate(const GraphNode& node) = 0;

 private:
  TInputs _inputs;
};

/// Works on its targets one by one. A target that is passed over does not use up an item of the value lists.
template <class TInputs>
class TargetingControllerBase : public AbilityNodeControllerOf<TInputs> {
 protected:
  using AbilityNodeControllerOf<TInputs>::AbilityNodeControllerOf;

  virtual bool CanTargetDead() const { return false; }
  virtual void ExecuteOn(CombatantState& target, int index, ExecutionResult& output) = 0;

  bool DoExecute(const CombatantState& target) const { return CanTargetDead() || IsAlive(target); }

  ExecutionResult Evaluate(const GraphNode&) override {
    ExecutionResult output;
    int index = 0;
    for (CombatantState* target : this->Inputs().Targets()) {
      if (DoExecute(*target)) ExecuteOn(*target, index++, output);
    }
    return output;
  }
};

/// Acts at once, through one effect object that it reuses for every target.
template <class TInputs, class TEffect>
class ActionControllerBase : public TargetingControllerBase<TInputs> {
 protected:
  using TargetingControllerBase<TInputs>::TargetingControllerBase;

  virtual void Apply(TEffect& effect, int index) = 0;

 private:
  void ExecuteOn(CombatantState& target, int index, ExecutionResult&) final {
    _effect.Initialize(this->GetSerializationId(), &target, &this->CurrentCombatant(), 1, std::nullopt);
    Apply(_effect, index);
  }

  TEffect _effect;
};

/// Leaves an effect on each target, or restarts the one of its kind that the target bears. `TInputs` offers
/// `Duration()` and `Behaviour()`. Ended effects stay on their bearer and go on getting the hooks.
template <class TInputs, class TEffect>
class StatusEffectControllerBase : public TargetingControllerBase<TInputs>, public IStatusEffectNodeController {
 public:
  IStatusEffectNodeController* AsStatusEffectController() final { return this; }

  void StartOwnTurn(StatusEffectState& effect) final {
    if (this->DoExecute(*effect.Target())) {
      OnStartOwnTurn(Cast(effect));
    } else {
      Remove(effect);
    }
  }

  void EndOwnTurn(StatusEffectState& effect) final {
    if (this->DoExecute(*effect.Target())) OnEndOwnTurn(Cast(effect));
    if (!effect.IsActive()) Remove(effect);
  }

  /// The undoing runs at every call; only the notification is given once.
  void Remove(StatusEffectState& effect) final {
    OnRemove(Cast(effect));
    effect.Remove();
  }

  void AbilityExecuted(StatusEffectState& effect, const AbilityState& ability) final {
    OnAbilityExecuted(Cast(effect), ability);
  }

 protected:
  using TargetingControllerBase<TInputs>::TargetingControllerBase;

  /// Reads the effect's own values, and makes the change that takes hold at once.
  virtual void Apply(TEffect& effect, int index) = 0;
  virtual void OnStartOwnTurn(TEffect&) {}
  virtual void OnEndOwnTurn(TEffect&) {}
  virtual void OnRemove(TEffect&) {}
  virtual void OnAbilityExecuted(TEffect&, const AbilityState&) {}

 private:
  void ExecuteOn(CombatantState& target, int index, ExecutionResult&) final {
    const int duration = this->Inputs().Duration().At(index);
    const AbilityBehaviour behaviour = this->Inputs().Behaviour();
    TEffect& effect = target.GetOrCreateStatusEffects<TEffect>();
    effect.Initialize(this->GetSerializationId(), &target, &this->CurrentCombatant(), duration, behaviour);
    Apply(effect, index);
    target.OnEffectAction(effect);
  }

  static TEffect& Cast(StatusEffectState& effect) {
    if (typeid(effect) == typeid(TEffect)) return static_cast<TEffect&>(effect);
    throw ArgumentException(
        fmt::format("Effect {0} is not of type {1}.", GetSafeName(typeid(effect)), GetShortName(typeid(TEffect))));
  }
};

}  // namespace Zendra::Vantorra::Combat
