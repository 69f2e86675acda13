/*
 * Gives the limits of battle stats, reads blueprint stats by enum value, and applies changes to a
 * fighter's stats while adding up what changed. Deltas gather over calls to Modify until
 * ResetDeltas clears them, leaving the values as they are.
 */
#include "rules/characters/stats.h"

#include <algorithm>

#include "commons/enums.h"
#include "commons/errors.h"

namespace Zendra::Vantorra {

// Only TargetConstraint may go negative; it runs from -1 to 1.
FixedPoint GetMinValue(Stat stat) { return stat == Stat::TargetConstraint ? -FixedPoint::One : FixedPoint::Zero; }

FixedPoint GetMaxValue(Stat stat) { return stat == Stat::TargetConstraint ? FixedPoint::One : FixedPoint::MaxValue; }

FixedPoint Stats::Get(Stat stat) const {
  switch (stat) {
    case Stat::Health: return Health;
    case Stat::Attack: return Attack;
    case Stat::Spirit: return Spirit;
    case Stat::Critical: return Critical;
    case Stat::Speed: return Speed;
    case Stat::Shield: return Shield;
    default: throw NotSupportedException("The stat " + EnumName(stat) + " exists only in battle.");
  }
}

FixedPoint StatsDictionary::Modify(Stat stat, FixedPoint amount, FixedPoint min, FixedPoint max, FixedPoint& delta) {
  Entry& entry = At(stat);
  // With a value of 10, an amount of -15 and bounds of 0 and 100, the value becomes 0 and `delta`
  // is -10, not -15.
  const FixedPoint value = FixedPoint::Min(FixedPoint::Max(entry.Value + amount, min), max);
  delta = value - entry.Value;
  // Even a change clamped to nothing stores a delta of zero, so the stat counts as dirty.
  entry = {value, GetDelta(stat) + delta};
  return value;
}

void StatsDictionary::ResetDeltas() {
  for (Entry& entry : _named) entry.Delta.reset();
  for (auto& [stat, entry] : _unnamed) entry.Delta.reset();
}

bool StatsDictionary::IsDirty() const {
  const auto isDirty = [](const Entry& entry) { return entry.Delta.has_value(); };
  return std::ranges::any_of(_named, isDirty) || std::ranges::any_of(_unnamed.Values(), isDirty);
}

StatsDictionary::Entry& StatsDictionary::At(Stat stat) {
  const auto index = static_cast<std::size_t>(stat);
  // Numbers past the last enumerator go to the dictionary, which keeps the array index in range.
  return index < NamedCount ? _named[index] : _unnamed.GetOrAdd(stat);
}

}  // namespace Zendra::Vantorra
