/*
 * Declares the card battle as a set of overrides that the base class calls while it plays the
 * tutorial's behaviours. The camera, the card sub-director and the input stay empty until
 * InitializeInternal fills them, which it does before it starts the script.
 */
#pragma once

#include "combat_scene/presentation/camera_movement.h"
#include "combat_scene/scenes/hybrid_input.h"
#include "platform/container/signal_bus.h"
#include "tutorial/battles/ftue_combat_scene_base.h"

namespace Zendra::Vantorra::Game::Tutorial {

/// The scripted card battle. Its deck takes only the play or the move that the tutorial is waiting for.
class FtueCombatHybridScene final : public FtueCombatSceneBase {
 private:
  Routine InitializeInternal(std::shared_ptr<CombatSceneContext> context) override;
  UiId CombatUiId() const override { return UiId::CombatHybrid; }
  std::shared_ptr<CombatPresentationContextBase> CreatePresentationContext(Ref<CombatMarkerBase> groundMarker,
                                                                           Ref<CombatScreenBase> screen) override;
  void OnBattleStopped() override;

  Task<Director> CreateDirector(const FtueCombatDirectorBlueprint* blueprint) override;
  bool ExecuteCardBehaviour(const FtueStepBehaviour& behaviour) override;
  // Called by SetCombatants when a wave above 0 replaces the one before, so the camera instance
  // exists by then.
  void OnWaveEnd() override { _cameraMovement->WaveEnded(); }

  void ConnectCombatService();
  Task<Director> StartTurn(const FtueHybridTurnStartedDirectorBlueprint* blueprint);
  Director ExecuteAbility(const FtueHybridAbilityExecutionDirectorBlueprint& blueprint);

  Injected<SignalBus> _signalBus;
  Injected<CombatService> _combatService;
  Ref<CombatCameraMovementView> _cameraMovementTemplate;
  Ref<CombatCameraMovementView> _cameraMovement;
  // Directors receive this as a plain pointer or reference, so it must not be replaced while one
  // of them is playing.
  std::unique_ptr<FtueCardSubDirector> _cardSubDirector;
  /// It advances the tutorial on the deck's messages.
  std::shared_ptr<PlayerHybridInputHandler> _input;

  BOOST_DESCRIBE_CLASS(FtueCombatHybridScene, (FtueCombatSceneBase), (), (), (_cameraMovementTemplate))
};

}  // namespace Zendra::Vantorra::Game::Tutorial
