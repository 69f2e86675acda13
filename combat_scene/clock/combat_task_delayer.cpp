/*
 * Polls a clock through another delayer until the clock has reached a set end time or the token is
 * cancelled, so the wait follows the clock rather than the inner delayer's seconds.
 */
#include "combat_scene/clock/combat_task_delayer.h"

namespace Zendra::Vantorra::Game::Core::Combats {

CombatTaskDelayer::CombatTaskDelayer(std::shared_ptr<ITaskDelayer> taskDelayer, std::shared_ptr<IClock> clock,
                                     CancellationToken cancellationToken)
    : _taskDelayer(std::move(taskDelayer)),
      _clock(std::move(clock)),
      _cancellationToken(std::move(cancellationToken)) {}

Task<> CombatTaskDelayer::WaitForAsync(float seconds, CancellationToken cancellationTokenOverride) {
  const auto token = cancellationTokenOverride.CanBeCanceled() ? cancellationTokenOverride : _cancellationToken;
  // Fixed once: at clock time 10, a wait of 2 ends at 12. Zero or negative seconds finish without
  // a single delay.
  const double endTime = CalculateEndTime(seconds);
  while (ShouldWait(endTime, token)) co_await _taskDelayer->WaitForAsync(UpdateRate, token);
}

bool CombatTaskDelayer::ShouldWait(double endTime, const CancellationToken& token) const {
  return !token.IsCancellationRequested() && endTime > _clock->Time();
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
