#pragma once

#include <array>
#include <boost/describe.hpp>
#include <optional>

#include "commons/collections/dictionary.h"
#include "commons/math/fixed_point.h"

namespace Zendra::Vantorra {

enum class Stat { Health, Attack, Spirit, Critical, Speed, Shield, Exhaustion, TargetConstraint, HealFactor };
BOOST_DESCRIBE_ENUM(Stat, Health, Attack, Spirit, Critical, Speed, Shield, Exhaustion, TargetConstraint, HealFactor)

/// The bounds of a stat in battle.
FixedPoint GetMinValue(Stat stat);
FixedPoint GetMaxValue(Stat stat);

struct Stats {
  FixedPoint Health;
  FixedPoint Attack;
  FixedPoint Spirit;
  FixedPoint Shield;
  FixedPoint Critical;
  FixedPoint Speed;

  /// Fails for the stats that exist only in battle.
  FixedPoint Get(Stat stat) const;

  bool operator==(const Stats&) const = default;
};
BOOST_DESCRIBE_STRUCT(Stats, (), (Health, Attack, Spirit, Shield, Critical, Speed))

/// One fighter's stats in battle, with the changes made to them since the last `ResetDeltas`.
class StatsDictionary {
 public:
  FixedPoint Get(Stat stat) const { return At(stat).Value; }
  FixedPoint GetDelta(Stat stat) const { return At(stat).Delta.value_or(FixedPoint()); }

  /// Neither clamps nor records a change.
  void Set(Stat stat, FixedPoint amount) { At(stat).Value = amount; }

  /// Returns the new value; `delta` is the change that remained after clamping. `max` wins over `min`.
  FixedPoint Modify(Stat stat, FixedPoint amount, FixedPoint min, FixedPoint max, FixedPoint& delta);

  void ResetDeltas();
  bool IsDirty() const;
  bool IsDirty(Stat stat) const { return At(stat).Delta.has_value(); }

 private:
  struct Entry {
    FixedPoint Value;
    std::optional<FixedPoint> Delta;
  };

  static constexpr std::size_t NamedCount = static_cast<std::size_t>(Stat::HealFactor) + 1;

  Entry& At(Stat stat);
  Entry At(Stat stat) const {
    const auto index = static_cast<std::size_t>(stat);
    return index < NamedCount ? _named[index] : _unnamed.GetOrDefault(stat);
  }

  std::array<Entry, NamedCount> _named;
  /// An ability's graph may give a stat as any number.
  Dictionary<Stat, Entry> _unnamed;
};

}  // namespace Zendra::Vantorra
