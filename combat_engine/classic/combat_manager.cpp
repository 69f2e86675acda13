/*
 * Runs the classic turn mode, in which a turn belongs to one fighter and ends with its action.
 * `CombatManager` has a `CombatController` built for it, and the base manager drives that through
 * waves, turns and actions. The controller passes each step to the shared controllers and to
 * `TurnController`, which keeps the place in the order. All of them work on the same
 * `CombatState`.
 */
#include "combat_engine/classic/combat_manager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "combat_engine/classic/turn_order_strategy.h"
#include "combat_engine/shared_controllers.h"
#include "commons/guards.h"

namespace Zendra::Vantorra::Combat::Classic {
namespace {

/// Hands the turn to the living fighters one after another, round and round.
class TurnController : CurrentStateControllerBase {
 public:
  explicit TurnController(CombatState& state) : CurrentStateControllerBase(state) {}

  bool InProcess() const { return _inProcess; }
  /// Whose turn it is: nobody's when a landing ability has left nobody alive.
  CombatantSpan Acting() const { return {&_acting, _acting ? 1u : 0u}; }

  // The current combatant set here lasts only until `StartTurn` replaces it; `OnWaveStarted` runs
  // in between.
  void StartWave() {
    ArrangeTurnOrder();
    CurrentTurnOrder().SetCurrentCombatant(LeaderStrategy::Execute(State()));
  }

  void StartTurn() {
    _acting = NextLivingCombatant();
    CurrentTurnOrder().SetCurrentCombatant(_acting);
    // Set even if nobody was found. `IsActionNotPossible` then sees no current combatant, and the
    // manager ends the turn at once.
    _inProcess = true;
  }

  void EndTurn() { _inProcess = false; }

 private:
  /// The order holds for the whole wave, whatever happens to the speeds.
  void ArrangeTurnOrder() {
    CurrentTurnOrder().Reset();
    CurrentTurnOrder().SetCombatants(TurnOrderStrategy::Execute(GetWaveCombatants(State())));
  }

  CombatantState* NextLivingCombatant() {
    TurnOrderState& turnOrder = CurrentTurnOrder();
    // A wave that is already in process gets no `StartWave` call, so the order may still have to
    // be built here.
    if (turnOrder.Combatants().empty()) ArrangeTurnOrder();
    // The first round finishes the pass under way, the second goes through the whole order from
    // its start. If the third of four has just acted and the fourth is dead, round 0 finds nobody
    // and round 1 begins with the first. Null therefore means that nobody in the order is alive.
    for (int round = 0; round < 2; ++round) {
      while (turnOrder.MoveNext()) {
        if (CombatantState* next = turnOrder.Combatants()[turnOrder.Position()]; IsAlive(*next)) return next;
      }
      turnOrder.Reset();
    }
    return nullptr;
  }

  CombatantState* _acting = nullptr;
  bool _inProcess = false;
};

class CombatController final : public ICombatControllerOf<CombatAction>, CurrentStateControllerBase {
 public:
  explicit CombatController(CombatState& state)
      : CurrentStateControllerBase(state),
        _turnController(state),
        _waveController(state),
        _abilityController(state),
        _reactiveController(state, _abilityController),
        _combatantController(state, _abilityController) {}

  bool TurnInProcess() const override { return _turnController.InProcess(); }
  bool WaveInProcess() const override { return _waveController.InProcess(); }

  void StartWave() override {
    // The wave goes first, because the turn order is built from the state's wave combatants.
    _waveController.StartWave();
    _turnController.StartWave();
  }

  void OnWaveStarted() override { _combatantController.ExecuteLandingAbility(); }

  void StartTurn() override {
    // This must come first: it decides whom `Acting` returns on the next line.
    _turnController.StartTurn();
    _combatantController.StartTurn(_turnController.Acting());
  }

  void Verify(const CombatAction& action) const override {
    VerifyReady(CurrentCombatant().GetActiveAbility(VerifyNotEmpty(action.AbilityId, "AbilityId")));
  }

  // Reactive abilities run after the action and before the turn ends. `Over` makes the manager
  // call `EndTurn` after every action.
  TurnProgress Execute(const CombatAction& action) override {
    _abilityController.Execute(action.AbilityId, std::nullopt, action.SelectedCombatantIds);
    _reactiveController.Execute();
    return TurnProgress::Over;
  }

  void EndTurn() override {
    _combatantController.EndTurn(_turnController.Acting());
    _turnController.EndTurn();
  }

 private:
  TurnController _turnController;
  WaveController _waveController;
  // Members are initialised in the order of declaration, so this one has to stay above the two
  // that are constructed with it.
  AbilityControllerBase _abilityController;
  ReactiveAbilityController _reactiveController;
  CombatantController _combatantController;
};

}  // namespace

std::unique_ptr<ICombatControllerOf<CombatAction>> CombatControllerFactory::Create(CombatState& state) {
  return std::make_unique<CombatController>(state);
}

CombatManager::CombatManager(CombatStateFactory stateFactory, ControllerFactory controllerFactory)
    : CombatManagerOf(stateFactory), _controllerFactory(std::move(controllerFactory)) {}

std::unique_ptr<ICombatControllerOf<CombatAction>> CombatManager::InitializeController(CombatState& state) {
  return _controllerFactory(state);
}

bool CombatManager::IsActionNotPossible(const CombatState& state) const {
  const CombatantState* current = state.CurrentTurnOrder().CurrentCombatant();
  // The null check must stay first, as the later ones dereference `current`. A living fighter
  // without a ready ability loses its turn, and so does one with no active abilities, since
  // `none_of` is true for an empty list.
  return !current || IsDeadOrExhausted(*current) ||
         std::ranges::none_of(current->ActiveAbilities(), &AbilityState::IsReady) ||
         CombatManagerBase::IsActionNotPossible(state);
}

}  // namespace Zendra::Vantorra::Combat::Classic
