/*
 * Passes every change of a stat after construction through the longest ModifyStat, which applies
 * the bounds and then reports, so that setting a value is bounded and reported like any other
 * change.
 */
#include "combat_engine/state/stats_state.h"

namespace Zendra::Vantorra::Combat {

StatsState::StatsState(const Stats& initialStats, StatsModifiedAction action)
    : _statsModifiedAction(std::move(action)), _initialStats(initialStats) {
  _stats.Set(Stat::Health, initialStats.Health);
  _stats.Set(Stat::Attack, initialStats.Attack);
  _stats.Set(Stat::Spirit, initialStats.Spirit);
  _stats.Set(Stat::Shield, initialStats.Shield);
  _stats.Set(Stat::Critical, initialStats.Critical);
  _stats.Set(Stat::Speed, initialStats.Speed);
  // Not taken from the initial stats. None of these first values is reported, even when an action
  // was given.
  _stats.Set(Stat::HealFactor, FixedPoint::One);
}

FixedPoint StatsState::ModifyStat(const StatusEffectState* origin, Stat stat, FixedPoint amount) {
  return ModifyStat(origin, stat, amount, GetMaxValue(stat));
}

FixedPoint StatsState::ModifyStat(const StatusEffectState* origin, Stat stat, FixedPoint amount, FixedPoint max) {
  return ModifyStat(origin, stat, amount, GetMinValue(stat), max);
}

FixedPoint StatsState::ModifyStat(const StatusEffectState* origin, Stat stat, FixedPoint amount, FixedPoint min,
                                  FixedPoint max) {
  FixedPoint delta;
  const FixedPoint value = _stats.Modify(stat, amount, min, max, delta);
  // Reported after the value is stored, so a listener that reads the stat sees the new one.
  if (_statsModifiedAction) _statsModifiedAction({origin, stat, value, amount, delta});
  return value;
}

void StatsState::SetStat(const StatusEffectState* origin, Stat stat, FixedPoint value) {
  // With 80 now and 100 wanted, the amount is 20; a value beyond the stat's bounds is cut to them.
  ModifyStat(origin, stat, value - Get(stat));
}

TargetConstraint GetTargetConstraint(const StatsState& stats) {
  return static_cast<TargetConstraint>(stats.Get(Stat::TargetConstraint).ToLong());
}

Exhaustion GetExhaustion(const StatsState& stats) {
  return static_cast<Exhaustion>(stats.Get(Stat::Exhaustion).ToLong());
}

FixedPoint GetAsPercentage(const StatsState& stats, Stat stat) {
  // A health of 30 that began at 120 gives 0.25.
  return stats.Get(stat) / stats.InitialStats().Get(stat);
}

}  // namespace Zendra::Vantorra::Combat
