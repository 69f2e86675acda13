#pragma once

#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "combat_engine/combat_context.h"
#include "combat_engine/combat_controller.h"
#include "combat_engine/state/combat_state.h"
#include "combat_engine/state/state_factory.h"
#include "commons/event.h"

namespace Zendra::Vantorra::Combat {

/// Runs one battle: starts its waves and turns, and reports what happens. Calls, subscriptions included, may come
/// from any thread but must not overlap; handlers run inside the call.
///
/// An action that the rules refuse throws and changes nothing. Any other error (a broken ability graph, a handler
/// that throws) leaves the state half changed, so the battle has failed and every further step is refused.
class CombatManagerBase {
 public:
  Event<const CombatEventArgs&> StateInitialized;
  Event<const CombatEventArgs&> WaveStarted;
  Event<const CombatEventArgs&> TurnStarted;
  // A step ends with at most one of the next four: the first that applies.
  Event<const CombatEventArgs&> PlayerTeamDead;
  Event<const CombatEventArgs&> CombatCompleted;
  Event<const CombatEventArgs&> WaveCompleted;
  Event<const CombatEventArgs&> TurnCompleted;

  Event<const CombatEventArgs&> AbilityExecuting;
  Event<const CombatEventArgs&> AbilityExecuted;
  Event<const StatsModifiedEventArgs&> StatsModified;
  Event<const StatusEffectEventArgs&> StatusEffectModified;

  CombatManagerBase(const CombatManagerBase&) = delete;
  CombatManagerBase& operator=(const CombatManagerBase&) = delete;
  virtual ~CombatManagerBase();

  std::shared_ptr<CombatState> Initialize(const CombatContext& context);
  void Initialize(std::shared_ptr<CombatState> state);
  /// Initialises later, on the calling thread's `SynchronizationContext`. The manager must live until then.
  std::future<std::shared_ptr<CombatState>> InitializeAsync(CombatContext context);

  CombatState& State() const;
  bool TurnInProcess() const { return _controller && _controller->TurnInProcess(); }
  bool HasFailed() const { return _hasFailed; }

  /// Starts the next turn, and before it the next wave if none is in process. A turn in which nobody can act ends
  /// at once.
  CombatEventArgs StartTurn();
  /// Starts turns until one waits for an action or the battle is decided.
  void EnsureTurnInProcess();

 protected:
  explicit CombatManagerBase(CombatStateFactory stateFactory) : _stateFactory(stateFactory) {}

  virtual ICombatController& InitializeBaseController(CombatState& state) = 0;
  virtual bool IsActionNotPossible(const CombatState& state) const;

  void VerifyUndecided() const;
  void OnActionCompleted(bool turnCompleted);

  /// Runs a step that changes the state, and fails the battle if it breaks off.
  template <class Step>
  void Advance(Step step) {
    try {
      step();
    } catch (...) {
      _hasFailed = true;
      throw;
    }
  }

 private:
  void VerifyInitialized() const;
  void VerifyNotInitialized() const;
  void VerifyPlayable() const;
  void EnsureWaveInProcess();

  CombatStateFactory _stateFactory;
  std::shared_ptr<CombatState> _state;
  ICombatController* _controller = nullptr;
  bool _hasFailed = false;
};

/// The action log: every action executed so far, in order.
template <class TAction>
const std::vector<TAction>& GetActions(const CombatState& state) {
  return state.Metadata().Get<std::vector<TAction>>();
}

/// A manager whose turn mode takes actions of one type.
template <class TAction>
class CombatManagerOf : public CombatManagerBase {
 public:
  /// Starts a turn first if none is in process. The action is in the log before its completion event is raised.
  void Execute(const TAction& action) {
    EnsureTurnInProcess();
    VerifyUndecided();
    _controller->Verify(action);
    Advance([&] {
      const bool turnCompleted = _controller->Execute(action) == TurnProgress::Over;
      if (turnCompleted) _controller->EndTurn();
      State().Metadata().template Get<std::vector<TAction>>().push_back(action);
      OnActionCompleted(turnCompleted);
    });
  }

 protected:
  using CombatManagerBase::CombatManagerBase;

  virtual std::unique_ptr<ICombatControllerOf<TAction>> InitializeController(CombatState& state) = 0;

 private:
  ICombatController& InitializeBaseController(CombatState& state) final {
    TypeDictionary& metadata = state.Metadata();
    if (!metadata.Contains<std::vector<TAction>>()) metadata.Add(std::vector<TAction>());
    _controller = InitializeController(state);
    return *_controller;
  }

  std::unique_ptr<ICombatControllerOf<TAction>> _controller;
};

/// Plays a recorded log on a freshly initialised manager. Throws when the engine refuses an action or when actions
/// are left after the battle's end; a log that stops short gives `Undecided`.
template <class TAction>
BattleOutcome Replay(CombatManagerOf<TAction>& manager, const std::vector<TAction>& actions) {
  for (const TAction& action : actions) manager.Execute(action);
  // An effect that ticks at the start of a turn can still decide the battle.
  manager.EnsureTurnInProcess();
  return GetOutcome(manager.State());
}

}  // namespace Zendra::Vantorra::Combat
