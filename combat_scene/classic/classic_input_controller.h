#pragma once

#include <memory>

#include "combat_scene/classic/classic_input_handlers.h"
#include "services/state/combat_settings.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// Asks the right side for the action of a turn: the player, the computer in the player's place, or the enemies.
class ClassicInputController : public std::enable_shared_from_this<ClassicInputController> {
 public:
  ClassicInputController(std::shared_ptr<AutoCombatModel> autoCombatModel, std::shared_ptr<const CombatState> state,
                         const std::shared_ptr<CombatTargets>& targets);

  /// Switching to automatic play answers a request that waits for the player.
  Task<Classic::CombatAction> WaitForInputAsync();
  IClassicInputHandler& GetCurrentInputHandler();
  void SetMode(PlayerInputMode mode);
  void SetAutoAiBehaviour(AiBehaviour behaviour) { _autoHandler.SetBehaviour(behaviour); }
  /// Cancels a request that waits.
  void Terminate();

 private:
  /// Completes when the input mode becomes `Auto`.
  Task<> WaitForInputModeChangeAsync();

  std::shared_ptr<AutoCombatModel> _autoCombatModel;
  std::shared_ptr<const CombatState> _state;
  PlayerClassicInputHandler _manualHandler;
  PlayerClassicAutoInputHandler _autoHandler;
  AiClassicInputHandler _npcHandler;
  IClassicInputHandler* _playerHandler = nullptr;
  Subscriptions _modelChanges;
  Subscription _awaitedModeChange;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
