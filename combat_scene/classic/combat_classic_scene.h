/*
 * Declares the scene that joins the classic engine, its screen and the input for a turn-based
 * battle; the base class reaches it through the overrides, and the execution loop carries the
 * battle from there.
 */
#pragma once

#include <memory>

#include "combat_engine/classic/combat_manager.h"
#include "combat_scene/scenes/combat_scene_base.h"

namespace Zendra::Vantorra::Game::Core::Combats {

// Forward declarations are enough here because the constructor and destructor are defined in the
// source file.
class ClassicInputController;
class CombatPresentationTeamsLoader;
class TurnOrderMovementController;

/// The classic battle, in which the combatants act one at a time, in the order of their speed.
class CombatClassicScene final : public CombatSceneBase {
 public:
  CombatClassicScene();
  ~CombatClassicScene() override;

 private:
  Routine InitializeInternal(std::shared_ptr<CombatSceneContext> context) override;
  UiId CombatUiId() const override { return UiId::CombatClassic; }
  std::shared_ptr<CombatPresentationContextBase> CreatePresentationContext(Ref<CombatMarkerBase> groundMarker,
                                                                           Ref<CombatScreenBase> screen) override;
  void OnBattleStopped() override;

  CombatDirectorController::Factories CreateDirectorFactories();
  Task<> ExecutionLoop();
  UnlessCanceled<void> ExecuteAbility(Classic::CombatAction action);
  static bool ShouldWaitForInput(const CombatState& state, const CombatantState& currentCombatant);

  // Same object as the one returned to the base class, under its full type.
  std::shared_ptr<CombatClassicPresentationContext> _classicContext;
  // Shared, since the work that executes an ability holds it too.
  std::shared_ptr<Classic::CombatManager> _manager;
  std::unique_ptr<CombatPresentationTeamsLoader> _teamsLoader;
  std::unique_ptr<TurnOrderMovementController> _turnOrderMovementController;
  std::shared_ptr<ClassicInputController> _inputController;

  BOOST_DESCRIBE_CLASS(CombatClassicScene, (CombatSceneBase), (), (), ())
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
