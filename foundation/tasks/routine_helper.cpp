/*
 * Runs routines on hosts that are kept across scene loads, so that they need no owner of their
 * own. `RoutineHosts` makes a host for a group when it is first needed, and the other helpers
 * reach it through `StartRoutine`. `Delay` builds on the same path.
 */
#include "foundation/tasks/routine_helper.h"

#include <map>
#include <utility>

#include "commons/enums.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game {
namespace {

class RoutineHost final : public Component {};

class RoutineHosts final : public System {
 public:
  RoutineHost& Of(ERoutineGroup group) {
    if (!_root) {
      _root = SceneObject::Create("RoutineHelper");
      _root->KeepAcrossScenes();
    }
    auto& host = _groupsByType[group];
    // The reference is empty on a group's first use and also after its host was destroyed, so
    // either way a new host is made.
    if (!host) host = SceneObject::Create("RoutineContainer_" + EnumName(group), _root)->AddComponent<RoutineHost>();
    return *host;
  }

  // Makes no host: an unused group gets an empty entry, which `Of` fills later.
  Ref<RoutineHost> Find(ERoutineGroup group) { return _groupsByType[group]; }

 private:
  Ref<SceneObject> _root;
  std::map<ERoutineGroup, Ref<RoutineHost>> _groupsByType;
};

Routine RunThen(Routine routine, std::function<void()> onDone) {
  // The callback comes only after the routine has run to its end, not when it is stopped.
  co_await routine;
  if (onDone) onDone();
}

}  // namespace

RunningRoutine RoutineHelper::StartRoutine(Routine routine, ERoutineGroup group, std::function<void()> onDone) {
  // Routine and callback are wrapped into one, so stopping the group drops both.
  return SystemOf<RoutineHosts>().Of(group).StartRoutine(RunThen(std::move(routine), std::move(onDone)));
}

Routine RoutineHelper::StartRoutineWithYield(Routine routine, ERoutineGroup group, std::function<void()> onDone) {
  co_await StartRoutineAsTask(std::move(routine), group);
  if (onDone) onDone();
}

Task<> RoutineHelper::StartRoutineAsTask(Routine routine, ERoutineGroup group) {
  return StartRoutine(std::move(routine), group).Finished();
}

void RoutineHelper::StopAll(ERoutineGroup group) {
  if (const auto host = SystemOf<RoutineHosts>().Find(group)) host->StopAllRoutines();
}

void Delay::Seconds(float seconds, std::function<void()> completed) {
  // Pending delays share the default group, so `StopAll` on that group cancels them and their
  // callbacks are not called.
  RoutineHelper::StartRoutine(Run(seconds, std::move(completed)), ERoutineGroup::DEFAULT);
}

Routine Delay::Run(float seconds, std::function<void()> completed) {
  co_await WaitSeconds(seconds);
  if (completed) completed();
}

}  // namespace Zendra::Vantorra::Game
