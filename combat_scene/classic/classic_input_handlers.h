#pragma once

#include <memory>

#include "combat_engine/ai/ai_strategy.h"
#include "combat_engine/classic/combat_action.h"
#include "combat_scene/model/combat_targets.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// Whoever chooses the action of a turn in the classic battle.
class IClassicInputHandler {
 public:
  virtual ~IClassicInputHandler() = default;
  virtual Task<Classic::CombatAction> GetInputAsync(std::shared_ptr<const CombatState> state) = 0;
  /// Ends the wait of a request that was answered in another way.
  virtual void Cancel() {}
  virtual void Terminate() { Cancel(); }
};

/// Aims the ability of the button that was pressed last at the selected combatants.
class PlayerClassicInputStrategy final : public Classic::IInputStrategy {
 public:
  explicit PlayerClassicInputStrategy(std::shared_ptr<CombatTargets> targets) : _targets(std::move(targets)) {}

  void OnAbilityButtonClicked(int abilityIndex) { _abilityIndex = abilityIndex; }
  /// Whether the combatant has that ability, and may use it now.
  bool CanExecute(const CombatantState& combatant) const;
  Classic::CombatAction Execute(const CombatState& state) override;

 private:
  Guid GetAbilityGuidFromCombatant(const CombatantState& combatant) const;

  std::shared_ptr<CombatTargets> _targets;
  int _abilityIndex = -1;
};

/// Waits for the press of an ability button.
class PlayerClassicInputHandler final : public IClassicInputHandler {
 public:
  explicit PlayerClassicInputHandler(std::shared_ptr<CombatTargets> targets) : _strategy(std::move(targets)) {}

  Task<Classic::CombatAction> GetInputAsync(std::shared_ptr<const CombatState> state) override;
  void Cancel() override { _presses.Dispose(); }

 private:
  PlayerClassicInputStrategy _strategy;
  Subscription _presses;
};

/// Asks the computer, which answers at once.
class AiClassicInputHandler : public IClassicInputHandler {
 public:
  Task<Classic::CombatAction> GetInputAsync(std::shared_ptr<const CombatState> state) override;
  void SetBehaviour(AiBehaviour behaviour) { _ai.SetBehaviour(behaviour); }

 protected:
  virtual Classic::CombatAction Choose(const CombatState& state) { return _ai.Execute(state); }

 private:
  Classic::AiInputStrategy _ai;
};

/// Lets the computer choose the ability, but aims it at whomever the player has selected.
class PlayerClassicAutoInputHandler final : public AiClassicInputHandler {
 public:
  explicit PlayerClassicAutoInputHandler(std::shared_ptr<CombatTargets> targets) : _targets(std::move(targets)) {}

 private:
  Classic::CombatAction Choose(const CombatState& state) override;
  void TryOverrideTargets(const CombatState& state, Classic::CombatAction& action) const;
  static bool ShouldAbilityTargetEnemy(const CombatantState& combatant, const Guid& abilityId);

  std::shared_ptr<CombatTargets> _targets;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
