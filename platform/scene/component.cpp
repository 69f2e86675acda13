/*
 * Turns a component's flags and its object's activity into callbacks and routine lifetimes.
 * Refresh derives one live state from them and fires OnEnable or OnDisable only when that state
 * flips. Wake has to run before Refresh, since a component that is not awake cannot become live.
 * Finish ends the sequence: it refreshes to not live, then calls OnDestroy.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace Zendra::Vantorra::Platform {

SceneObject& Component::Owner() const {
  if (!_owner) ThrowUnusableRef(typeid(*this), IsDestroyed());
  return *_owner;
}

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

RunningRoutine Component::StartRoutine(Routine routine) {
  const RunningRoutine running(std::move(routine));
  if (_isFinishing || !_owner || !_owner->IsActiveInHierarchy()) {
    running.Stop();
    return running;
  }
  std::erase_if(_routines, [](const RunningRoutine& earlier) { return !earlier.IsRunning(); });
  _routines.push_back(running);
  running.Begin();
  return running;
}

void Component::StopAllRoutines() {
  // The list is emptied first, so a routine that starts another one while it stops does not
  // disturb this loop.
  for (const auto& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::DestroyComponent() { SystemOf<World>()._doomedComponents.emplace_back(this); }

void Component::Wake() {
  if (_isAwake || _isFinishing || !_owner || !_owner->IsActiveInHierarchy()) return;
  _isAwake = true;
  Guarded([this] { OnWake(); });
}

void Component::Refresh() {
  const bool isActive = !_isFinishing && _owner && _owner->IsActiveInHierarchy();
  if (!isActive) StopAllRoutines();

  const bool isLive = isActive && _isAwake && _enabled;
  // Stored before the callback, so a SetEnabled from inside OnEnable compares against the new
  // state.
  if (std::exchange(_isLive, isLive) == isLive) return;
  auto& world = SystemOf<World>();
  ++world._hierarchyVersion;
  if (isLive && !std::exchange(_isScheduled, true)) {
    world._scheduled.push_back(std::static_pointer_cast<Component>(shared_from_this()));
  }
  Guarded([&] { isLive ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
  if (std::exchange(_isFinishing, true)) return;
  Refresh();
  if (_isAwake) Guarded([this] { OnDestroy(); });
}

}  // namespace Zendra::Vantorra::Platform
