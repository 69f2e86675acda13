#pragma once

#include <vector>

namespace Zendra::Vantorra::Platform {

/// A value over time: cubic between its keys, constant outside them, 0 without any.
struct Curve {
  struct Key {
    float Time = 0;
    float Value = 0;
    float InSlope = 0;
    /// An infinite slope holds the value until the next key.
    float OutSlope = 0;
  };
  std::vector<Key> Keys;

  static Curve Constant(float value);
  /// Straight lines through the keys, whose slopes are ignored.
  static Curve Linear(std::vector<Key> keys = {{0, 0, 0, 0}, {1, 1, 0, 0}});
  /// Eases through the keys without overshooting them, at rest on the first and the last.
  static Curve Smooth(std::vector<Key> keys = {{0, 0, 0, 0}, {1, 1, 0, 0}});
  static Curve Stepped(std::vector<Key> keys);

  float Evaluate(float time) const;
  float Duration() const { return Keys.empty() ? 0 : Keys.back().Time; }
};

}  // namespace Zendra::Vantorra::Platform
