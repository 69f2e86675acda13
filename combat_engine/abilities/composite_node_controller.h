#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Zendra::Vantorra::Combat {

class AbilityState;
class CombatState;
class ExecutionResult;
class StatusEffectState;
struct GraphNode;

/// What a lasting effect hears, through the controller that applied it.
class IStatusEffectNodeController {
 public:
  virtual ~IStatusEffectNodeController() = default;

  virtual void StartOwnTurn(StatusEffectState& effect) = 0;
  virtual void EndOwnTurn(StatusEffectState& effect) = 0;
  virtual void Remove(StatusEffectState& effect) = 0;
  /// The bearer has run an ability.
  virtual void AbilityExecuted(StatusEffectState& effect, const AbilityState& ability) = 0;
};

/// Runs the nodes of one kind.
class IAbilityNodeController {
 public:
  virtual ~IAbilityNodeController() = default;

  /// The kind's name in `AbilityNode::Controller`.
  virtual std::string_view GetSerializationId() const = 0;
  virtual ExecutionResult Execute(const GraphNode& node) = 0;
  virtual int GetNextNode(const GraphNode& node, const ExecutionResult& result) const = 0;
  /// Null unless the kind leaves lasting effects.
  virtual IStatusEffectNodeController* AsStatusEffectController() { return nullptr; }
};

/// The node kinds of one battle, by name.
class CompositeAbilityNodeController {
 public:
  /// With no kinds.
  CompositeAbilityNodeController() = default;
  /// With every kind of the game. The state must have its generator and its manager.
  explicit CompositeAbilityNodeController(CombatState& state);
  CompositeAbilityNodeController(const CompositeAbilityNodeController&) = delete;
  CompositeAbilityNodeController& operator=(const CompositeAbilityNodeController&) = delete;

  void Register(std::unique_ptr<IAbilityNodeController> controller);
  template <class... TControllers>
  void Register(CombatState& state) {
    (Register(std::make_unique<TControllers>(state)), ...);
  }

  /// Null for an unknown kind, where `GetController` fails.
  IAbilityNodeController* FindController(std::string_view id) const;
  IAbilityNodeController& GetController(std::string_view id) const;
  IStatusEffectNodeController& GetStatusEffectController(const StatusEffectState& effect) const;

 private:
  struct Entry {
    std::string_view Id;
    std::unique_ptr<IAbilityNodeController> Controller;
  };

  std::vector<Entry> _controllers;
};

}  // namespace Zendra::Vantorra::Combat
