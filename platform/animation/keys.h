#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/tween/easing.h"

namespace Zendra::Vantorra::Platform {

class Data;

/// Up to four numbers over time: a number, a flag, a vector or a colour.
class Keys {
 public:
  /// Whether the data is written as keys or as a wave rather than as a plain value.
  static bool AreIn(const Data& data);

  Vec4 Evaluate(float time) const;
  /// The time of the last key.
  float Duration() const { return _keys.back().Time; }

  /// [[time, value], [time, value, "Ease"], ...], a plain value, or {"Wave", "Around", "Period", "Phase"}.
  friend void Read(const Data& data, Keys& keys);

 private:
  struct Key {
    float Time = 0;
    Vec4 Value{0};
    Vec4 Slope{0};
    /// How the value gets here from the key before; without one, it flows smoothly through the keys.
    std::optional<Ease> Arrival;
  };

  void FindSlopes();

  std::vector<Key> _keys{Key{}};
  Vec4 _wave{0};
  float _period = 0;
  float _phase = 0;
};

}  // namespace Zendra::Vantorra::Platform
