#pragma once

#include <memory>

#include "combat_scene/clock/clock_adapters.h"
#include "foundation/tasks/task_helper.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// Waits in the seconds of a clock, which it looks at about sixty times a second. Make it with `make_shared`.
class CombatTaskDelayer final : public ITaskDelayer, public std::enable_shared_from_this<CombatTaskDelayer> {
 public:
  static constexpr float UpdateRate = 1.0f / 60;

  CombatTaskDelayer(std::shared_ptr<ITaskDelayer> taskDelayer, std::shared_ptr<IClock> clock,
                    CancellationToken cancellationToken = {});

  /// A token given here takes the place of the delayer's own.
  Task<> WaitForAsync(float seconds, CancellationToken cancellationTokenOverride = {}) override;

 private:
  double CalculateEndTime(float seconds) const { return _clock->Time() + seconds; }
  bool ShouldWait(double endTime, const CancellationToken& token) const;

  std::shared_ptr<ITaskDelayer> _taskDelayer;
  std::shared_ptr<IClock> _clock;
  CancellationToken _cancellationToken;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
