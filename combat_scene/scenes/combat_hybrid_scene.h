/*
 * Declares the card battle's scene and the listener that reports ends of waves for it. The base
 * scene drives loading and stopping through the overridden hooks, while the private coroutines
 * nest: the execution loop awaits the turn's input loop, which in turn awaits one input and one
 * execution per action.
 */
#pragma once

#include <memory>

#include "combat_engine/hybrid/combat_manager.h"
#include "combat_scene/scenes/combat_scene_base.h"
#include "platform/container/signal_bus.h"

namespace Zendra::Vantorra::Game::Core::Combats {

class CardSubDirector;
class CombatCameraMovementView;
class CombatPresentationTeamsLoader;
class CombatService;
class HybridInputController;

/// Turns the engine's ends of turns, waves and battles into `HybridWaveEndedSignal`s on the main thread.
class HybridWaveEndListener {
 public:
  HybridWaveEndListener(CombatManagerBase& combatManager, SignalBus& signalBus, ActionGate& gate);

 private:
  // Owns the hooks on the engine, so destroying the listener ends the signals.
  Subscriptions _engineEvents;
};

/// The live card battle.
class CombatHybridScene final : public CombatSceneBase {
 public:
  CombatHybridScene();
  // Defined in the .cpp, where the forward-declared types held by unique_ptr are complete; their
  // deletion would not compile here.
  ~CombatHybridScene() override;

  void Terminate() override;

 private:
  Routine InitializeInternal(std::shared_ptr<CombatSceneContext> context) override;
  UiId CombatUiId() const override { return UiId::CombatHybrid; }
  std::shared_ptr<CombatPresentationContextBase> CreatePresentationContext(Ref<CombatMarkerBase> groundMarker,
                                                                           Ref<CombatScreenBase> screen) override;
  void OnBattleStopped() override;

  CombatDirectorController::Factories CreateDirectorFactories();
  void ConnectCombatService();

  Task<> ExecutionLoop();
  Task<> WaitForInputAndExecuteAbility();
  Task<Hybrid::CombatAction> WaitForInput();
  Task<> ExecuteAbility(Hybrid::CombatAction action);
  /// Replaces a selected target that has died by the first on its side that can still be aimed at.
  void ValidateIfTargetIsAlive();
  void RefreshDebugText();
  const TeamState& CurrentTeam() const;

  Injected<SignalBus> _signalBus;
  Injected<CombatService> _combatService;
  // The prefab comes from the scene's data through the description below. The instance made from
  // it is a separate object, which Terminate destroys.
  Ref<CombatCameraMovementView> _cameraMovementTemplate;
  Ref<CombatCameraMovementView> _cameraMovement;
  Ref<CombatHybridScreen> _screen;
  // Shared with the base and with the actions on the worker. It is declared ahead of the members
  // built from it, so it is released after them.
  std::shared_ptr<Hybrid::CombatManager> _manager;
  std::unique_ptr<CardSubDirector> _cardSubDirector;
  std::unique_ptr<CombatPresentationTeamsLoader> _teamsLoader;
  std::unique_ptr<HybridInputController> _inputController;
  std::unique_ptr<HybridWaveEndListener> _waveEndListener;
  Subscription _waveCompletions;

  BOOST_DESCRIBE_CLASS(CombatHybridScene, (CombatSceneBase), (), (), (_cameraMovementTemplate))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
