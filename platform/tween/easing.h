#pragma once

#include <boost/describe.hpp>
#include <memory>

#include "platform/core/curve.h"

namespace Zendra::Vantorra::Platform {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease, Linear, Step,
                        InQuad, OutQuad, InOutQuad,
                        InCubic, OutCubic, InOutCubic,
                        InQuart, OutQuart, InOutQuart,
                        InSine, OutSine, InOutSine,
                        InCirc, OutCirc, InOutCirc,
                        InBack, OutBack, InOutBack,
                        InElastic, OutElastic, InOutElastic,
                        InBounce, OutBounce, InOutBounce)
// clang-format on

/// How far a movement has come (0 at its start, 1 at its end) when a share of its time has passed.
float Eased(Ease ease, float progress);

/// A named ease, a spring or an authored curve.
class Easing {
 public:
  Easing(Ease ease = Ease::OutQuad) : _ease(ease) {}
  /// The curve is stretched over the whole movement, whatever the time of its last key.
  Easing(Curve curve) : _curve(std::make_shared<Curve>(std::move(curve))) {}
  /// An amplitude under 1 counts as 1. The period is in seconds.
  static Easing OutElastic(float amplitude, float period);

  float Evaluate(float progress, float seconds) const;

 private:
  Ease _ease = Ease::Linear;
  std::shared_ptr<const Curve> _curve;
  float _amplitude = 1;
  float _period = 0;
};

}  // namespace Zendra::Vantorra::Platform
