/*
 * Drives a battle whatever its turn mode: takes on one state, starts waves and turns through the
 * controller and raises the events. The guards throw before anything has changed, whereas a step
 * itself runs inside `Advance`, so that an error there marks the battle as failed. The outcome is
 * not stored but read from the state each time.
 */
#include "combat_engine/combat_manager.h"

#include "commons/errors.h"
#include "commons/system/tasks.h"

namespace Zendra::Vantorra::Combat {
namespace {

// Far more than any effect or cooldown lasts: only fighters that can never act again get this far.
constexpr int MaxSkippedTurns = 10'000;

}  // namespace

CombatManagerBase::~CombatManagerBase() {
  // The state is shared and can outlive the manager, so it must not stay attached to it.
  if (_state) StateEventsInitializer::Detach(*_state);
}

std::shared_ptr<CombatState> CombatManagerBase::Initialize(const CombatContext& context) {
  VerifyNotInitialized();
  Initialize(_stateFactory.Create(context));
  return _state;
}

void CombatManagerBase::Initialize(std::shared_ptr<CombatState> state) {
  VerifyNotInitialized();
  if (!state) throw ArgumentNullException("state");
  state->SetManager(this);
  StateEventsInitializer::SetEvents(*state);
  try {
    _controller = &InitializeBaseController(*state);
  } catch (...) {
    StateEventsInitializer::Detach(*state);
    throw;
  }
  // Set only once the controller exists, so after a failure above the manager still counts as
  // uninitialised. It comes before the event so that handlers can already call `State()`.
  _state = std::move(state);
  StateInitialized({_state.get()});
}

std::future<std::shared_ptr<CombatState>> CombatManagerBase::InitializeAsync(CombatContext context) {
  return RunFromCurrent([this, context = std::move(context)] { return Initialize(context); });
}

CombatState& CombatManagerBase::State() const {
  VerifyInitialized();
  return *_state;
}

CombatEventArgs CombatManagerBase::StartTurn() {
  VerifyPlayable();
  if (_controller->TurnInProcess()) throw InvalidOperationException("Turn is already in process.");
  // `VerifyUndecided` would refuse this too; the separate check only gives its own message.
  if (GetOutcome(*_state) == BattleOutcome::Won) throw InvalidOperationException("Last wave is completed.");
  VerifyUndecided();

  const CombatEventArgs args{_state.get()};
  Advance([&] {
    EnsureWaveInProcess();
    _controller->StartTurn();
    TurnStarted(args);
    // Checked after the start of the turn, because what happens there can kill a fighter or clear
    // the wave. The skipped turn still raises its completion event.
    if (IsActionNotPossible(*_state)) {
      _controller->EndTurn();
      OnActionCompleted(true);
    }
  });
  return args;
}

void CombatManagerBase::EnsureTurnInProcess() {
  VerifyPlayable();
  // Each pass either leaves a turn waiting for an action or has skipped one. The count begins anew
  // with each call, and a battle already decided returns without an error.
  for (int skipped = 0; !_controller->TurnInProcess() && GetOutcome(*_state) == BattleOutcome::Undecided; ++skipped) {
    if (skipped == MaxSkippedTurns) {
      // This throw lies outside `Advance`, so the failure has to be recorded by hand.
      _hasFailed = true;
      throw InvalidOperationException("Nobody in the battle can act any more.");
    }
    StartTurn();
  }
}

void CombatManagerBase::EnsureWaveInProcess() {
  if (_controller->WaveInProcess()) return;
  _controller->StartWave();
  WaveStarted({_state.get()});
  _controller->OnWaveStarted();
}

bool CombatManagerBase::IsActionNotPossible(const CombatState& state) const {
  return IsCurrentWaveCompleted(state) || state.Players().AllDead();
}

// The order of the cases matters: a won battle reports `CombatCompleted` and not `WaveCompleted`
// as well. An action that decides nothing and leaves the turn open raises none of these events.
void CombatManagerBase::OnActionCompleted(bool turnCompleted) {
  const CombatEventArgs args{_state.get()};
  const BattleOutcome outcome = GetOutcome(*_state);
  if (outcome == BattleOutcome::Lost) {
    PlayerTeamDead(args);
  } else if (outcome == BattleOutcome::Won) {
    CombatCompleted(args);
  } else if (IsCurrentWaveCompleted(*_state)) {
    WaveCompleted(args);
  } else if (turnCompleted) {
    TurnCompleted(args);
  }
}

void CombatManagerBase::VerifyInitialized() const {
  if (!_state) throw InvalidOperationException("Can not execute actions before combat is initialized.");
}

void CombatManagerBase::VerifyNotInitialized() const {
  if (_state) throw InvalidOperationException("Combat can only be initialized once.");
}

void CombatManagerBase::VerifyPlayable() const {
  VerifyInitialized();
  if (_hasFailed) throw InvalidOperationException("The battle has failed and cannot go on.");
}

void CombatManagerBase::VerifyUndecided() const {
  switch (GetOutcome(*_state)) {
    case BattleOutcome::Lost: throw InvalidOperationException("Cannot execute action: All players are dead.");
    case BattleOutcome::Won: throw InvalidOperationException("Cannot execute action: Dungeon is already completed.");
    case BattleOutcome::Undecided: break;
  }
}

}  // namespace Zendra::Vantorra::Combat
