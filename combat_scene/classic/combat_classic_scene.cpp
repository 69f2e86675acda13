/*
 * Builds the classic battle and runs its turns. Initialization creates the engine manager first,
 * then the helpers and the director factories that refer to it, and last the input controller,
 * which needs the engine's state. The loop starts a turn, plays the directors that are due, waits
 * for an action, lets the engine execute it on a worker and ends the turn. An action's directors
 * thus play in the next round of the loop, or after it.
 */
#include "combat_scene/classic/combat_classic_scene.h"

#include <utility>

#include "combat_scene/classic/classic_directors.h"
#include "combat_scene/classic/classic_input_controller.h"
#include "combat_scene/clock/clock_adapters.h"
#include "combat_scene/directors/combat_ended_director.h"
#include "combat_scene/directors/combat_initialized_director.h"
#include "combat_scene/directors/combat_validation.h"
#include "combat_scene/directors/markers_sub_director.h"
#include "combat_scene/presentation/teams_loader.h"
#include "combat_screen/classic/combat_classic_screen.h"
#include "commons/guards.h"
#include "platform/assets/register_type.h"
#include "services/gateway/api_gateway_client.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(CombatClassicScene);

CombatClassicScene::CombatClassicScene() = default;
// Defaulted here, where the types behind the `unique_ptr` members are complete, as destroying them
// requires.
CombatClassicScene::~CombatClassicScene() = default;

Routine CombatClassicScene::InitializeInternal(std::shared_ptr<CombatSceneContext> context) {
  // The base class must be done first: `_classicContext` has to be set before the next line reads
  // it.
  co_await CombatSceneBase::InitializeInternal(std::move(context));
  CombatClassicScreen& screen = *_classicContext->CombatScreen;
  _manager = std::make_shared<Classic::CombatManager>(_gateway->CombatStateFactory());
  _teamsLoader = std::make_unique<CombatPresentationTeamsLoader>(_dungeonSettings, *_targets);
  _turnOrderMovementController =
      std::make_unique<TurnOrderMovementController>(*_manager, screen.TurnOrder().NumSlots());
  // `CreateDirectorFactories` dereferences the manager, the loader and the movement controller, so
  // these come before it.
  _combatDirectorController = std::make_shared<CombatDirectorController>(CreateDirectorFactories());
  InitializeEngine(_manager);
  _targets->Initialize(State());
  _inputController = std::make_shared<ClassicInputController>(_autoCombatModel, State(), _targets);

  SetLoadingSettings(false);
  screen.Show();
  // Not awaited, so initialization ends while the battle goes on.
  Supervise(ExecutionLoop());
}

std::shared_ptr<CombatPresentationContextBase> CombatClassicScene::CreatePresentationContext(
    Ref<CombatMarkerBase> groundMarker, Ref<CombatScreenBase> screen) {
  const auto classicScreen = screen.As<CombatClassicScreen>();
  if (!classicScreen) throw InvalidCastException("The classic battle needs a CombatClassicScreen.");
  // Kept under its own type, since the caller gets it as the base class and the factories need the
  // classic one.
  _classicContext = std::make_shared<CombatClassicPresentationContext>(std::move(groundMarker), classicScreen);
  return _classicContext;
}

// Directors of one engine event play in this order.
CombatDirectorController::Factories CombatClassicScene::CreateDirectorFactories() {
  Classic::CombatManager& manager = *_manager;
  CombatClassicPresentationContext& presentation = *_classicContext;
  return {
      std::make_shared<ClassicCombatInitializedDirectorFactory>(manager, *_teamsLoader),
      std::make_shared<ClassicWaveStartedDirectorFactory>(manager, presentation, *_teamsLoader, *_markersSubDirector),
      std::make_shared<ClassicTurnStartedDirectorFactory>(
          manager, presentation, *_markersSubDirector, *_turnOrderMovementController, *_messengerService, _taskDelayer),
      std::make_shared<ClassicAbilityExecutionDirectorFactory>(manager, presentation),
      std::make_shared<ClassicCombatValidationDirectorFactory>(manager, _signedContext.Signature),
      std::make_shared<ClassicCombatEndedDirectorFactory>(manager, presentation, *_clockKeeperAdapter),
  };
}

Task<> CombatClassicScene::ExecutionLoop() {
  const CombatState& state = *State();
  while (ShouldRunCombat(state)) {
    const bool turnEnded = StartNextTurn();
    // First those of the last action, then those of this turn's start.
    co_await PlayDirectors();
    // A turn that has already ended asks for no input but still passes through `HandleEndTurn`.
    if (!turnEnded &&
        ShouldWaitForInput(state, Deref(state.CurrentTurnOrder().CurrentCombatant(), "The current combatant"))) {
      co_await ExecuteAbility(co_await Await(_inputController->WaitForInputAsync()));
    }
    HandleEndTurn();
  }
  // The last action can end the loop before its directors have been played.
  co_await PlayDirectors();
}

UnlessCanceled<void> CombatClassicScene::ExecuteAbility(Classic::CombatAction action) {
  // The lambda shares the manager and owns the action, so both live until the worker is done with
  // them.
  return ExecuteOnWorker([manager = _manager, action = std::move(action)] { manager->Execute(action); });
}

bool CombatClassicScene::ShouldWaitForInput(const CombatState& state, const CombatantState& currentCombatant) {
  return !IsDeadOrExhausted(currentCombatant) && !IsCurrentWaveCompleted(state);
}

void CombatClassicScene::OnBattleStopped() {
  // The tests cover a battle that is stopped before initialization has created these.
  if (_inputController) _inputController->Terminate();
  if (_turnOrderMovementController) _turnOrderMovementController->Terminate();
  if (_teamsLoader) _teamsLoader->Terminate();
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
