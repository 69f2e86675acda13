/*
 * Runs the card battle from set-up to the last turn. InitializeInternal builds the manager, the
 * directors and the input on top of the base scene, then starts ExecutionLoop without awaiting it.
 * Each turn the loop collects actions from the input controller, runs them on a worker and plays
 * the directors for what happened. Cards are opened and shut through the shared CombatService, and
 * OnBattleStopped unhooks whatever has been made by the time the battle stops.
 */
#include "combat_scene/scenes/combat_hybrid_scene.h"

#include <algorithm>

#include "combat_engine/hybrid/card_state.h"
#include "combat_scene/clock/clock_adapters.h"
#include "combat_scene/directors/ability_execution_director.h"
#include "combat_scene/directors/card_sub_director.h"
#include "combat_scene/directors/combat_ended_director.h"
#include "combat_scene/directors/combat_initialized_director.h"
#include "combat_scene/directors/combat_validation.h"
#include "combat_scene/directors/markers_sub_director.h"
#include "combat_scene/directors/turn_started_director.h"
#include "combat_scene/directors/wave_started_director.h"
#include "combat_scene/model/action_gate.h"
#include "combat_scene/model/combat_service.h"
#include "combat_scene/model/combat_signals.h"
#include "combat_scene/model/combat_targets.h"
#include "combat_scene/presentation/camera_movement.h"
#include "combat_scene/presentation/teams_loader.h"
#include "combat_scene/scenes/hybrid_input.h"
#include "combat_screen/shell/combat_hybrid_screen.h"
#include "commons/collections/lists.h"
#include "commons/guards.h"
#include "foundation/core/service_locator.h"
#include "platform/assets/register_type.h"
#include "services/characters/character_service.h"
#include "services/gateway/api_gateway_client.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(CombatHybridScene);

HybridWaveEndListener::HybridWaveEndListener(CombatManagerBase& combatManager, SignalBus& signalBus, ActionGate& gate)
    : _engineEvents(ListenToTurnEnds(combatManager, [&signalBus, &gate](const CombatEventArgs& args) {
        // The engine may raise the event in the middle of an action, so the signal waits until the
        // gate is idle. The arguments are copied because the callback can run after the event's
        // reference has gone; the bus is held by reference and must still exist then.
        gate.WhenIdle([&signalBus, args] { signalBus.Fire(HybridWaveEndedSignal{args}); });
      })) {}

CombatHybridScene::CombatHybridScene() = default;
CombatHybridScene::~CombatHybridScene() = default;

// The order matters. The base must finish first, since it supplies the targets, the markers
// director, the presentation context and the signed context. The card director and the teams
// loader come before the factories, which dereference both. Whatever needs State() comes after
// InitializeEngine, because the state is null until then.
Routine CombatHybridScene::InitializeInternal(std::shared_ptr<CombatSceneContext> context) {
  co_await CombatSceneBase::InitializeInternal(std::move(context));
  _cameraMovement = Instantiate(_cameraMovementTemplate, _dungeonSettings->CameraRig, Injection::On);
  _manager = _gateway->CombatClient().CreateCombatManager();
  _cardSubDirector = std::make_unique<CardSubDirector>(*_manager, *_combatService);
  _teamsLoader = std::make_unique<CombatPresentationTeamsLoader>(_dungeonSettings, *_targets);
  _combatDirectorController = std::make_shared<CombatDirectorController>(CreateDirectorFactories());
  // Throws when the battle was stopped during loading or the engine fails to start, so nothing
  // below runs and no loop begins.
  InitializeEngine(_manager);

  // The lambda holds a bare camera pointer, so this subscription must be disposed before the
  // camera is destroyed. OnBattleStopped and Terminate keep that order.
  _waveCompletions =
      _manager->WaveCompleted.Subscribe([camera = _cameraMovement.Get()](const auto&) { camera->WaveEnded(); });
  _waveEndListener = std::make_unique<HybridWaveEndListener>(*_manager, *_signalBus, *_gate);
  _targets->Initialize(State());
  ConnectCombatService();
  _inputController =
      std::make_unique<HybridInputController>(State(), std::make_shared<PlayerHybridInputHandler>(_targets));
  _cardSubDirector->Initialize(*State());
  SetLoadingSettings(false);
  _screen->Show();
  // Not awaited: the routine ends here while the battle goes on. Supervise handles the loop's
  // errors, as no caller is left to catch them.
  Supervise(ExecutionLoop());
}

std::shared_ptr<CombatPresentationContextBase> CombatHybridScene::CreatePresentationContext(
    Ref<CombatMarkerBase> groundMarker, Ref<CombatScreenBase> screen) {
  // The typed screen is kept for Show and for the debug text.
  _screen = screen.As<CombatHybridScreen>();
  // The base calls this inside its own try block, so the throw reaches the player as a battle that
  // could not be started.
  if (!_screen) throw InvalidCastException("The card battle needs a CombatHybridScreen.");
  return std::make_shared<CombatHybridPresentationContext>(std::move(groundMarker), _screen);
}

// Directors of one engine event play in this order.
CombatDirectorController::Factories CombatHybridScene::CreateDirectorFactories() {
  // Everything dereferenced below must exist by now: the manager, teams loader and card director
  // from InitializeInternal, the rest from the base or by injection.
  Hybrid::CombatManager& manager = *_manager;
  CombatPresentationContextBase& presentation = *_presentationContext;
  return {
      std::make_shared<HybridCombatInitializedDirectorFactory>(manager, *_teamsLoader, *_cardSubDirector),
      std::make_shared<HybridWaveStartedDirectorFactory>(manager, presentation, *_teamsLoader, *_markersSubDirector),
      std::make_shared<HybridTurnStartedDirectorFactory>(manager, *_markersSubDirector, *_combatService,
                                                         *_messengerService, _taskDelayer, *_cardSubDirector),
      std::make_shared<HybridAbilityExecutionDirectorFactory>(manager, presentation, *_cardSubDirector, *_signalBus),
      std::make_shared<HybridCombatValidationDirectorFactory>(manager, _signedContext.Signature),
      std::make_shared<HybridCombatEndedDirectorFactory>(manager, presentation, *_clockKeeperAdapter, *_signalBus),
  };
}

// Needs an initialised state. The card rule keeps a reference to the players' TeamState, so the
// state must live for as long as the rule can be asked.
void CombatHybridScene::ConnectCombatService() {
  const TeamState& heroes = State()->Players();
  // Keeps those of the player's characters whose id matches a hero in this battle. With ten
  // characters owned and three of them fighting, three models are passed on.
  _combatService->SetCurrentCombatants(
      Where(ServiceLocator<ICharacterService>::Service().GetAll(), [&](const auto& model) {
        return std::ranges::any_of(heroes.Combatants(),
                                   [&](const auto* hero) { return hero->Character().Id == model->Id(); });
      }));
  // The hand is fetched anew on each call, so the answer follows the current state. A card that is
  // not in the hand gives false, and the end check comes first so that the end iterator is never
  // dereferenced.
  _combatService->SetCardRule([&heroes](const Guid& cardId) {
    const auto hand = Hybrid::GetHand(heroes);
    const auto card = std::ranges::find(hand, cardId, &Hybrid::Card::Id);
    return card != hand.end() && Hybrid::CanPlayCard(heroes, *card);
  });
}

Task<> CombatHybridScene::ExecutionLoop() {
  const CombatState& state = *State();
  while (ShouldRunCombat(state)) {
    // The start of a turn can already end it; the input is then skipped, but its directors still
    // play and HandleEndTurn still runs.
    const bool turnEnded = StartNextTurn();
    _combatService->SetWhenAllEnemiesAreDefeated(false);
    // Plays what the start of the turn caused before any input is asked for.
    co_await PlayDirectors();
    if (!turnEnded && !IsCurrentWaveCompleted(state)) {
      if (IsPlayerTurn(state.CurrentTurnOrder())) _combatService->SetMovesCounter(state);
      RefreshDebugText();
      co_await Await(WaitForInputAndExecuteAbility());
      co_await PlayDirectors();
    }
    HandleEndTurn();
  }
  // If the dungeon is completed or all players are dead on entry, the loop body never runs and
  // this is the only time the directors play.
  co_await PlayDirectors();
}

Task<> CombatHybridScene::WaitForInputAndExecuteAbility() {
  const CombatState& state = *State();
  // Both conditions are read again after each action, so the turn ends when the moves run out, the
  // last hero falls or the dungeon is completed.
  while (Hybrid::GetMoves(CurrentTeam()) > 0 && ShouldRunCombat(state)) {
    // The server's replay expects this pass in the log.
    if (IsCurrentWaveCompleted(state)) co_return co_await ExecuteAbility({});

    // Done before every input, because the previous action may have killed the selected target.
    ValidateIfTargetIsAlive();
    const Hybrid::CombatAction action = co_await Await(WaitForInput());
    _markersSubDirector->HideAllMarkers();
    co_await Await(ExecuteAbility(action));
    RefreshDebugText();
    _combatService->SetWhenAllEnemiesAreDefeated(IsCurrentWaveCompleted(state));
    // An action without a card is a pass, which ends the turn even when moves are left.
    if (action.CardId.IsEmpty()) break;
  }
}

Task<Hybrid::CombatAction> CombatHybridScene::WaitForInput() {
  // The screen shuts with the first decision: it has acted on that one, so a second must not replace it.
  const auto shut = _messengerService->Subscribe<AbilityCardMessage>(
      [this](const auto&) { _combatService->SetWhenCardsCanBePlayed(false); });
  // The cards open only after the subscription is in place, so the first decision cannot slip past
  // it.
  _combatService->SetWhenCardsCanBePlayed(true);
  const Hybrid::CombatAction action = co_await Await(_inputController->WaitForInputAsync());
  // Also covers a decision that comes without a card message. If the wait is cancelled this line
  // is not reached, and OnBattleStopped shuts the cards instead.
  _combatService->SetWhenCardsCanBePlayed(false);
  co_return action;
}

Task<> CombatHybridScene::ExecuteAbility(Hybrid::CombatAction action) {
  // The lambda shares ownership of the manager, so the engine stays alive until the worker is done
  // with it.
  co_await ExecuteOnWorker([manager = _manager, action] { manager->Execute(action); });
  // A played card's events wait for its ability's director; a moved card has none.
  if (action.Position && !action.CardId.IsEmpty()) co_await Await(_cardSubDirector->ResolveCardEventsAsync());
  co_await PlayDirectors();
}

void CombatHybridScene::ValidateIfTargetIsAlive() {
  const auto replaceIfInvalid = [this](const CombatantState* selected, const TeamState& side) {
    // A side with nothing selected is left as it is; only an existing choice is replaced.
    if (!selected || _targets->CanTargetCombatant(*selected)) return;
    const auto* first =
        FindFirst(side.Combatants(), [this](const auto* member) { return _targets->CanTargetCombatant(*member); });
    // FindFirst returns a pointer to a list element that is itself a pointer, hence the two stars.
    // If nobody can be aimed at, the old selection stays.
    if (first) _targets->TrySet(**first);
  };
  replaceIfInvalid(_targets->Npc(), State()->Dungeon().CurrentWave()->Npcs());
  replaceIfInvalid(_targets->Player(), State()->Players());
}

// Reads the state directly, so it is called only between actions: before the first input and after
// an action's directors have played.
void CombatHybridScene::RefreshDebugText() {
  const TeamState& team = CurrentTeam();
  _screen->SetDebugText(Hybrid::GetMoves(team), Hybrid::GetMaxMoves(team), Hybrid::GetHand(team));
}

const TeamState& CombatHybridScene::CurrentTeam() const {
  return Deref(State()->CurrentTurnOrder().CurrentTeam(), "The current team");
}

// The stop can come at any point of loading, so each part is checked before use. Without a card
// director the set-up never reached the combat service, and there is nothing to undo there.
void CombatHybridScene::OnBattleStopped() {
  _waveCompletions.Dispose();
  _waveEndListener.reset();
  if (_teamsLoader) _teamsLoader->Terminate();
  if (_inputController) _inputController->Terminate();
  if (!_cardSubDirector) return;
  _cardSubDirector->Terminate();
  _combatService->SetWhenCardsCanBePlayed(false);
  _combatService->Terminate();
}

void CombatHybridScene::Terminate() {
  // Must come first: it stops the battle, which drops the subscription that points at the camera
  // destroyed below.
  CombatSceneBase::Terminate();
  if (_cameraMovement) _cameraMovement->Owner().Destroy();
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
