#pragma once

#include "combat_engine/abilities/ability_controller.h"
#include "combat_engine/state/state_controller.h"

// The steps that both turn modes take in the same way.

namespace Zendra::Vantorra::Combat {

class WaveController : CurrentStateControllerBase {
 public:
  explicit WaveController(CombatState& state) : CurrentStateControllerBase(state) {}

  bool InProcess() const;
  void StartWave();
};

/// The heroes in team order, then the enemies of the current wave.
CombatantList GetWaveCombatants(const CombatState& state);

class LeaderStrategy {
 public:
  /// The first living hero with a landing ability, or null.
  static CombatantState* Execute(const CombatState& state);
};

/// Lets everyone who bears an active trigger answer, in turn order. An answer aims at the standing selection, and
/// even a sleeping or stunned bearer gives it.
class ReactiveAbilityController : CurrentStateControllerBase {
 public:
  ReactiveAbilityController(CombatState& state, AbilityControllerBase& abilityController)
      : CurrentStateControllerBase(state), _abilityController(abilityController) {}

  void Execute();

 private:
  AbilityControllerBase& _abilityController;
};

/// Gives combatants what a wave's start, and the start and the end of their own turn, bring them.
class CombatantController : CurrentStateControllerBase {
 public:
  CombatantController(CombatState& state, AbilityControllerBase& abilityController)
      : CurrentStateControllerBase(state), _abilityController(abilityController) {}

  /// That of the current combatant, if it is ready.
  void ExecuteLandingAbility();
  void StartTurn(CombatantSpan acting);
  void EndTurn(CombatantSpan acting);

 private:
  AbilityControllerBase& _abilityController;
};

}  // namespace Zendra::Vantorra::Combat
