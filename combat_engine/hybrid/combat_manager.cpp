/*
 * Wires up the controllers of a card battle and runs its waves, turns and actions through them.
 * CombatController starts a wave, lets the leader's landing ability run, then starts turns, in
 * which an action plays a card, moves one or passes. The parts share the state, above all its
 * current team and combatant, and a single HandController. Verify only checks and Execute does not
 * repeat all of its checks, so an action has to pass Verify first.
 */
#include "combat_engine/hybrid/combat_manager.h"

#include <algorithm>
#include <utility>

#include "combat_engine/hybrid/card_controller.h"
#include "combat_engine/hybrid/hand_controller.h"
#include "combat_engine/shared_controllers.h"
#include "commons/errors.h"
#include "commons/repositories/config.h"

namespace Zendra::Vantorra::Combat::Hybrid {
namespace {

/// Plays cards: the card leaves the hand, charges its owner's meter and runs its ability at the card's level.
class AbilityController : public AbilityControllerBase {
 public:
  AbilityController(CombatState& state, HandController& handController, int ultimateChargeCapacity)
      : AbilityControllerBase(state),
        _manager(GetManager(state)),
        _handController(handController),
        _ultimateChargeCapacity(ultimateChargeCapacity) {}

  void Verify(const CombatAction& action) const {
    const Card& card = _handController.GetCardToPlay(action.CardId);
    const CombatantState& owner = GetCombatant(CurrentTeam(), card);
    if (IsDeadOrExhausted(owner)) {
      throw InvalidOperationException("Cannot execute card for dead or exhausted combatant");
    }
    VerifyReady(owner.GetAbility(card.Ability->Id));
  }

  void Play(const CombatAction& action) {
    // A copy, because the hand gives up the card here and may merge its neighbours at once. The
    // owner is still found afterwards through the card's ability state id.
    const Card card = _handController.PlayCard(action.CardId);
    CombatantState& owner = GetCombatant(CurrentTeam(), card);
    CurrentTurnOrder().SetCurrentCombatant(&owner);
    if (card.Ability->Type != AbilityType::Special) Charge(owner, card.Level);
    Execute(card.Ability->Id, card.Level, action.SelectedCombatantIds);
  }

 private:
  void Charge(CombatantState& owner, int amount) {
    // The charge must stop exactly at the capacity, because UltimateDeckPreparer compares for
    // equality. With a capacity of 5 and a charge of 4, a level 3 card adds only 1. A full meter
    // raises no event.
    const int room = _ultimateChargeCapacity - GetUltimateCharge(owner);
    if (room <= 0) return;
    IncreaseUltimateCharge(owner, std::min(amount, room));
    _manager.UltimateMeterChanged({owner.Combatant().Id, GetUltimateCharge(owner)});
  }

  CombatManager& _manager;
  HandController& _handController;
  int _ultimateChargeCapacity;
};

/// Hands the turn from team to team, the heroes first in every wave. The turn order's position never moves in this
/// mode, so a cached random pick stands for the whole battle. The server's replay relies on that.
class TurnController : CurrentStateControllerBase {
 public:
  explicit TurnController(CombatState& state) : CurrentStateControllerBase(state) {}

  bool InProcess() const { return _inProcess; }

  void StartWave() {
    CurrentTurnOrder().SetCombatants(GetWaveCombatants(State()));
    // With no current team, the next StartTurn picks the players, whoever acted last in the wave
    // before.
    CurrentTurnOrder().SetCurrentTeam(nullptr);
    // OnWaveStarted relies on this leader to run the landing ability.
    CurrentTurnOrder().SetCurrentCombatant(LeaderStrategy::Execute(State()));
  }

  void StartTurn() {
    TeamState* players = &State().Players();
    CurrentTurnOrder().SetCurrentTeam(CurrentTurnOrder().CurrentTeam() == players ? &CurrentWave().Npcs() : players);
    _inProcess = true;
  }

  // The current team stays set, as the next StartTurn needs it to tell whose turn follows.
  void EndTurn() { _inProcess = false; }

 private:
  bool _inProcess = false;
};

class MoveController : CurrentStateControllerBase {
 public:
  explicit MoveController(CombatState& state) : CurrentStateControllerBase(state) {}

  void StartTurn() { SetMoves(CurrentTeam(), GetMaxMoves(CurrentTeam())); }

  // Three living members give three moves: the first two uses leave 2 and 1 and the turn goes on,
  // the third leaves 0 and ends it. Moving a card costs as much as playing one.
  TurnProgress UseMove() {
    const int movesLeft = std::max(GetMoves(CurrentTeam()) - 1, 0);
    SetMoves(CurrentTeam(), movesLeft);
    return movesLeft > 0 ? TurnProgress::GoesOn : TurnProgress::Over;
  }
};

class CombatController final : public ICombatControllerOf<CombatAction>, CurrentStateControllerBase {
 public:
  CombatController(CombatState& state, HandSizeCalculator handSizeCalculator, int ultimateChargeCapacity)
      : CurrentStateControllerBase(state),
        _turnController(state),
        _waveController(state),
        _moveController(state),
        _handController(state, handSizeCalculator),
        _cardController(state, _handController, ultimateChargeCapacity),
        _abilityController(state, _handController, ultimateChargeCapacity),
        _reactiveController(state, _abilityController),
        _combatantController(state, _abilityController) {}

  bool TurnInProcess() const override { return _turnController.InProcess(); }
  bool WaveInProcess() const override { return _waveController.InProcess(); }

  void StartWave() override {
    _waveController.StartWave();
    _turnController.StartWave();
  }

  void OnWaveStarted() override { _combatantController.ExecuteLandingAbility(); }

  void StartTurn() override {
    _turnController.StartTurn();
    // Moves are counted before effects tick, so whoever dies of one still brings a move.
    _moveController.StartTurn();
    _combatantController.StartTurn(CurrentTeam().Combatants());
    // Comes last so that the cards of those who died of an effect are removed and the hand size
    // counts only the survivors.
    _cardController.StartTurn();
  }

  void Verify(const CombatAction& action) const override {
    if (action.CardId.IsEmpty()) return;
    if (action.Position) {
      _handController.VerifyMove(action.CardId, *action.Position);
    } else {
      _abilityController.Verify(action);
    }
  }

  TurnProgress Execute(const CombatAction& action) override {
    // A pass ends the turn at once, however many moves are left.
    if (action.CardId.IsEmpty()) return TurnProgress::Over;
    if (action.Position) {
      _handController.MoveCard(action.CardId, *action.Position);
    } else {
      _abilityController.Play(action);
      _reactiveController.Execute();
    }
    return _moveController.UseMove();
  }

  void EndTurn() override {
    _combatantController.EndTurn(CurrentTeam().Combatants());
    _turnController.EndTurn();
  }

 private:
  // Members are built in this order. The hand controller must precede the two that keep a
  // reference to it, and the ability controller the two that are given it.
  TurnController _turnController;
  WaveController _waveController;
  MoveController _moveController;
  HandController _handController;
  CardController _cardController;
  AbilityController _abilityController;
  ReactiveAbilityController _reactiveController;
  CombatantController _combatantController;
};

}  // namespace

std::unique_ptr<ICombatControllerOf<CombatAction>> CombatControllerFactory::Create(CombatState& state) const {
  return std::make_unique<CombatController>(state, HandSizeCalculator(), Config().UltimateChargeCapacity);
}

HandSizeCalculator CombatControllerFactory::HandSizeCalculator() const {
  // Config has already thrown if the settings are missing, so the optional holds a value here. The
  // prefix is needed because the bare name means this method.
  return Hybrid::HandSizeCalculator(*Config().CardDrawSettings);
}

// Only checked settings are stored, so after a failure the next call reads them again. Once set
// they never change, which lets callers use the returned reference after the lock is released.
const HybridCombatConfig& CombatControllerFactory::Config() const {
  const std::scoped_lock lock(_mutex);
  if (!_config) {
    const auto config = _configHandler.Get<HybridCombatConfig>();
    if (!config.CardDrawSettings) {
      throw InvalidOperationException("The configuration item HybridCombatConfig is missing or has no draw settings.");
    }
    _config = config;
  }
  return *_config;
}

CombatManager::CombatManager(CombatStateFactory stateFactory, const CombatControllerFactory& controllerFactory)
    : CombatManagerOf(stateFactory), _controllerFactory(controllerFactory) {}

std::unique_ptr<ICombatControllerOf<CombatAction>> CombatManager::InitializeController(CombatState& state) {
  return _controllerFactory.Create(state);
}

CombatManager& GetManager(const CombatState& state) {
  if (auto* manager = dynamic_cast<CombatManager*>(state.Manager())) return *manager;
  throw InvalidCastException("The state does not belong to a card battle.");
}

}  // namespace Zendra::Vantorra::Combat::Hybrid
