#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "combat_engine/combat_manager.h"
#include "combat_scene/model/namespaces.h"
#include "commons/event.h"
#include "platform/tasks/unless_canceled.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// One step of a battle's presentation. It is built when the engine reports the step, perhaps on a worker, and played
/// later, once, on the main thread.
class ICombatDirector {
 public:
  virtual ~ICombatDirector() = default;

  virtual Task<> ExecuteAsync() = 0;
  /// The battle is being left while it plays: it must touch nothing after its current wait.
  virtual void Cancel() {}
  /// After it has played or failed, or instead of playing.
  virtual void Terminate() {}
};

/// A director whose waits end it quietly once it is cancelled.
class CombatDirectorBase : public ICombatDirector, public std::enable_shared_from_this<CombatDirectorBase> {
 public:
  void Cancel() override { _cancellation.Cancel(); }

 protected:
  CancellationToken Token() const { return _cancellation.Token(); }
  UnlessCanceled<void> Await(Task<> task) const { return {std::move(task), Token()}; }
  /// In real time, whatever the battle's speed.
  UnlessCanceled<void> Delay(float seconds) const {
    return Await(RealDelay(std::chrono::duration<float>(seconds), Token()));
  }

 private:
  CancellationSource _cancellation;
};

/// Listens to the engine, and turns one kind of its events into directors.
class CombatDirectorFactoryBase {
 public:
  CombatDirectorFactoryBase() = default;
  CombatDirectorFactoryBase(const CombatDirectorFactoryBase&) = delete;
  virtual ~CombatDirectorFactoryBase() = default;

  virtual void Terminate();

  /// Without a listener the director is dropped.
  Event<const std::shared_ptr<ICombatDirector>&> DirectorCreated;

 protected:
  /// Delivers what `create` makes of the state, each time the event fires.
  void CreateOn(Event<const CombatEventArgs&>& event,
                std::function<std::shared_ptr<ICombatDirector>(CombatState&)> create);

  Subscriptions _engineEvents;
};

/// Plays directors one at a time, in the order of their making. Make it with `make_shared`.
///
/// The queue has no lock: a worker may add to it only while no pass runs.
class CombatDirectorController : public std::enable_shared_from_this<CombatDirectorController> {
 public:
  using Factories = std::vector<std::shared_ptr<CombatDirectorFactoryBase>>;

  explicit CombatDirectorController(Factories factories = {});

  void QueueDirector(std::shared_ptr<ICombatDirector> director) { _queue.push_back(std::move(director)); }
  /// Plays until the queue is empty; a call during a pass joins it. A director's error ends the pass, and leaves those
  /// behind it for the next.
  Task<> ExecuteAsync();
  /// Ends the factories and the queued directors, and cancels the one that is playing.
  void Terminate();

 private:
  void OnCombatDirectorCreated(const std::shared_ptr<ICombatDirector>& director);
  Task<> InternalExecuteAsync();

  Factories _combatDirectorFactories;
  Subscriptions _listeners;
  std::deque<std::shared_ptr<ICombatDirector>> _queue;
  std::shared_ptr<ICombatDirector> _playing;
  Task<> _executeTask;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
