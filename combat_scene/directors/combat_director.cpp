/*
 * Turns engine events into directors and plays these one at a time. An event makes a factory build
 * a director and raise `DirectorCreated`; the controller, subscribed since its construction, logs
 * the director and queues it. Nothing plays until `ExecuteAsync` is called, and a director queued
 * during a pass is played by that same pass.
 */
#include "combat_scene/directors/combat_director.h"

#include <utility>

#include "commons/type_name.h"
#include "foundation/core/log.h"
#include "platform/core/log.h"

namespace Zendra::Vantorra::Game::Core::Combats {

void CombatDirectorFactoryBase::Terminate() {
  _engineEvents.Clear();
  DirectorCreated.Clear();
}

void CombatDirectorFactoryBase::CreateOn(Event<const CombatEventArgs&>& event,
                                         std::function<std::shared_ptr<ICombatDirector>(CombatState&)> create) {
  _engineEvents += event.Subscribe(
      [this, create = std::move(create)](const CombatEventArgs& args) { DirectorCreated(create(*args.Combat)); });
}

CombatDirectorController::CombatDirectorController(Factories factories)
    : _combatDirectorFactories(std::move(factories)) {
  for (const auto& factory : _combatDirectorFactories) {
    _listeners +=
        factory->DirectorCreated.Subscribe([this](const auto& director) { OnCombatDirectorCreated(director); });
  }
}

void CombatDirectorController::OnCombatDirectorCreated(const std::shared_ptr<ICombatDirector>& director) {
  // `typeid` on a reference to a polymorphic type gives the dynamic type, so the log names the
  // concrete director.
  const ICombatDirector& created = *director;
  Log::Instance().Info("Combat", "Director created: " + GetSafeName(typeid(created)));
  QueueDirector(director);
}

Task<> CombatDirectorController::ExecuteAsync() {
  if (_executeTask.IsCompleted()) _executeTask = InternalExecuteAsync();
  return _executeTask;
}

Task<> CombatDirectorController::InternalExecuteAsync() {
  while (!_queue.empty()) {
    const auto director = _playing = _queue.front();
    _queue.pop_front();
    // Runs when the iteration's scope is left, by a normal end or by an exception, so the director
    // is terminated either way.
    const Subscription whenOver([this, director] {
      _playing = nullptr;
      Guarded([&] { director->Terminate(); });
    });
    co_await director->ExecuteAsync();
  }
}

void CombatDirectorController::Terminate() {
  // The factories go first, so that no engine event adds a director while the queue is being
  // emptied.
  for (const auto& factory : _combatDirectorFactories) factory->Terminate();
  // The playing director has already left the queue, so the loop below passes it by; its own pass
  // terminates it.
  if (_playing) _playing->Cancel();
  for (const auto& director : std::exchange(_queue, {})) director->Terminate();
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
