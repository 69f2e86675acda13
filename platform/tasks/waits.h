#pragma once

#include <chrono>
#include <functional>

#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"

// What tasks and routines wait for. A cancelled token cancels the wait within a frame, and a wait that nobody holds
// any more is dropped, so a condition may capture whatever outlives its awaiter.
namespace Zendra::Vantorra::Platform {

Task<> NextFrame();
/// After this frame's animation and late updates, before it is drawn.
Task<> EndOfFrame();
/// Real time. No time at all completes at once.
Task<> RealDelay(std::chrono::duration<double> time, CancellationToken token = {});
/// Game time, which the engine's time scale stretches.
Task<> WaitSeconds(float seconds, CancellationToken token = {});
/// Asks at once, then once a frame. An error of the condition fails the wait.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

}  // namespace Zendra::Vantorra::Platform
