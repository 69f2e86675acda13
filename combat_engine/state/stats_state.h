#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "combat_engine/state/state_base.h"
#include "combat_engine/state/targeting.h"
#include "commons/math/fixed_point.h"
#include "rules/characters/stats.h"

namespace Zendra::Vantorra::Combat {

class StatusEffectState;

struct StatsModifiedEventArgs {
  /// What caused the change, or null. The engine reuses effects: copy what you need during the event.
  const StatusEffectState* Effect = nullptr;
  Vantorra::Stat Stat = Vantorra::Stat::Health;
  FixedPoint CurrentValue;
  /// The change asked for; `Delta` is what the stat's bounds left of it.
  FixedPoint AmountModified;
  FixedPoint Delta;
};

/// A combatant's current stats. Every change is reported, also one that changes nothing.
class StatsState : public StateBase {
 public:
  using StatsModifiedAction = std::function<void(const StatsModifiedEventArgs&)>;

  explicit StatsState(const Stats& initialStats, StatsModifiedAction action = {});

  const Stats& InitialStats() const { return _initialStats; }
  FixedPoint Get(Stat stat) const { return _stats.Get(stat); }
  FixedPoint GetDelta(Stat stat) const { return _stats.GetDelta(stat); }
  bool IsDirty() const { return _stats.IsDirty(); }
  bool IsDirty(Stat stat) const { return _stats.IsDirty(stat); }
  void ResetDeltas() { _stats.ResetDeltas(); }

  /// Each returns the new value. A bound that is not given is the stat's own.
  FixedPoint ModifyStat(const StatusEffectState* origin, Stat stat, FixedPoint amount);
  FixedPoint ModifyStat(const StatusEffectState* origin, Stat stat, FixedPoint amount, FixedPoint max);
  FixedPoint ModifyStat(const StatusEffectState* origin, Stat stat, FixedPoint amount, FixedPoint min, FixedPoint max);

  void SetStat(const StatusEffectState* origin, Stat stat, FixedPoint value);
  template <class TEnum>
    requires std::is_enum_v<TEnum>
  void SetStat(const StatusEffectState* origin, Stat stat, TEnum value) {
    SetStat(origin, stat, FixedPoint::FromLong(static_cast<std::int64_t>(value)));
  }

  void SetStatsModifiedAction(StatsModifiedAction action) { _statsModifiedAction = std::move(action); }

 private:
  StatsModifiedAction _statsModifiedAction;
  StatsDictionary _stats;
  Stats _initialStats;
};

TargetConstraint GetTargetConstraint(const StatsState& stats);
Exhaustion GetExhaustion(const StatsState& stats);
/// The current value over the initial one, so 1 is untouched.
FixedPoint GetAsPercentage(const StatsState& stats, Stat stat);

}  // namespace Zendra::Vantorra::Combat
