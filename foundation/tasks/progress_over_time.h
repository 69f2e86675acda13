#pragma once

#include <functional>

#include "foundation/namespaces.h"
#include "platform/tasks/routine.h"

namespace Zendra::Vantorra::Game {

/// Reports once a frame, this one included, what share of the time has passed; ends in the frame after it reported 1.
Routine ProgressOverTime(float seconds, std::function<void(float)> report);

}  // namespace Zendra::Vantorra::Game
