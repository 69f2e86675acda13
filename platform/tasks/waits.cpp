/*
 * Each wait here becomes a condition that Poll hands to the scheduler, together with a fresh task
 * state, a token and the phase to ask in. WaitUntil, and through it the frame and time waits, uses
 * Phase::Routines, while EndOfFrame names its own phase.
 */
#include "platform/tasks/waits.h"

#include "platform/tasks/scheduler.h"
#include "platform/tasks/workers.h"

namespace Zendra::Vantorra::Platform {
namespace {

// Sums of frame times fall a hair short of the round numbers that are waited for.
constexpr double Tolerance = 1e-6;

Task<> Poll(std::function<bool()> isOver, CancellationToken token, Phase when) {
  const auto state = std::make_shared<Detail::TaskState<void>>();
  SystemOf<Detail::Scheduler>().Add({state, std::move(isOver), std::move(token), when});
  return Task<>(state);
}

Task<> RealDelayFromWorker(std::chrono::duration<double> time, CancellationToken token) {
  co_await BringToMainThread();
  co_await RealDelay(time, token);
}

}  // namespace

Task<> NextFrame() {
  // Captures the current frame number, so asking again within this frame still gives false.
  return WaitUntil([frame = Time().Frame] { return Time().Frame > frame; });
}

Task<> EndOfFrame() {
  // The condition is already true, so the phase alone decides when this wait ends.
  return Poll([] { return true; }, {}, Phase::EndOfFrame);
}

Task<> RealDelay(std::chrono::duration<double> time, CancellationToken token) {
  // The end is computed from Time(), so a worker goes to the main thread first;
  // RealDelayFromWorker then calls back here and takes the other path.
  if (!Engine::IsMainThread()) return RealDelayFromWorker(time, std::move(token));
  return WaitUntil([end = Time().Real + time.count() - Tolerance] { return Time().Real >= end; }, std::move(token));
}

Task<> WaitSeconds(float seconds, CancellationToken token) {
  return WaitUntil([end = Time().Game + seconds - Tolerance] { return Time().Game >= end; }, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
  return Poll(std::move(condition), std::move(token), Phase::Routines);
}

}  // namespace Zendra::Vantorra::Platform
