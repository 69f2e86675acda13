#pragma once

#include <memory>
#include <vector>

#include "combat_engine/state/combat_state.h"
#include "combat_scene/model/namespaces.h"
#include "foundation/core/value_changed_callback.h"
#include "services/state/combat_settings.h"

namespace Zendra::Vantorra::Game::Core::Combats {

class ActionGate;

/// What a touch on a combatant means, and what becomes of a selection that is no longer valid.
class ICombatTargetingStrategy {
 public:
  virtual ~ICombatTargetingStrategy() = default;
  virtual void Set(CombatantState*& player, CombatantState*& npc, CombatantState& target) const = 0;
  virtual void ValidateTarget(CombatantState*& target, CombatantSpan validTargets) const = 0;
};

/// Each side keeps a selection for as long as it has anybody to select.
class ManualTargetingStrategy final : public ICombatTargetingStrategy {
 public:
  void Set(CombatantState*& player, CombatantState*& npc, CombatantState& target) const override;
  void ValidateTarget(CombatantState*& target, CombatantSpan validTargets) const override;
};

/// A selection overrides the computer's choice, and a second touch removes it.
class AutoTargetingStrategy final : public ICombatTargetingStrategy {
 public:
  void Set(CombatantState*& player, CombatantState*& npc, CombatantState& target) const override;
  void ValidateTarget(CombatantState*& target, CombatantSpan validTargets) const override;
};

/// The selected ally and the selected enemy of a battle.
class CombatTargets : public std::enable_shared_from_this<CombatTargets> {
 public:
  CombatTargets(AutoCombatModel& autoCombatModel, ActionGate& gate);
  CombatTargets(const CombatTargets&) = delete;

  void Initialize(std::shared_ptr<CombatState> state) { _state = std::move(state); }
  void Terminate() { _inputModeChanges.Dispose(); }

  /// Either may be null.
  CombatantState* Player() const { return _player; }
  CombatantState* Npc() const { return _npc; }
  /// The ally's id and the enemy's, as an action names them; empty for a side without a selection.
  std::vector<Guid> GetIds() const;

  void TrySet(CombatantState& combatant);
  void Set(CombatantState& combatant);
  bool CanTargetCombatant(const CombatantState& combatant) const;
  bool CanTargetNpc(const CombatantState& combatant) const;

  /// Lets the current strategy check both selections. Neither this nor the next raises `TargetChanged`.
  void Validate() { ValidateWith(*_currentStrategy); }
  /// Leaves each side with a valid selection, whatever the input mode.
  void EnsureBothSides() { ValidateWith(_manualStrategy); }

  /// With the combatant that was offered, even if the touch has deselected it.
  Event<CombatantState&> TargetChanged;
  ValueChangedCallback<const ICombatTargetingStrategy*> TargetingStrategyChanged;

 private:
  void OnPlayerInputModeChanged(PlayerInputMode current);
  const ICombatTargetingStrategy& StrategyFor(PlayerInputMode mode) const;
  void ValidateWith(const ICombatTargetingStrategy& strategy);
  CombatantList TargetableNpcs() const;

  std::shared_ptr<CombatState> _state;
  ManualTargetingStrategy _manualStrategy;
  AutoTargetingStrategy _autoStrategy;
  const ICombatTargetingStrategy* _currentStrategy;
  CombatantState* _player = nullptr;
  CombatantState* _npc = nullptr;
  Subscription _inputModeChanges;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
