#pragma once

#include <boost/describe/enum.hpp>
#include <functional>

#include "foundation/namespaces.h"
#include "platform/tasks/routine.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game {

enum class ERoutineGroup { DEFAULT, GAME, FILE_LOADING, SERVER };
BOOST_DESCRIBE_ENUM(ERoutineGroup, DEFAULT, GAME, FILE_LOADING, SERVER)

/// Runs routines that belong to no object, on one host per group. Scene loads do not stop them.
namespace RoutineHelper {

RunningRoutine StartRoutine(Routine routine, ERoutineGroup group, std::function<void()> onDone = {});
/// When run: starts the routine in the group, waits for it, and calls back.
Routine StartRoutineWithYield(Routine routine, ERoutineGroup group, std::function<void()> onDone = {});
/// Cancelled when the routine is stopped.
Task<> StartRoutineAsTask(Routine routine, ERoutineGroup group);
void StopAll(ERoutineGroup group);

}  // namespace RoutineHelper

namespace Delay {

/// Calls back after that much game time, whatever has been destroyed by then.
void Seconds(float seconds, std::function<void()> completed);
Routine Run(float seconds, std::function<void()> completed);

}  // namespace Delay

}  // namespace Zendra::Vantorra::Game
