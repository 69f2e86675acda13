/*
 * Maps a share of time to a share of movement, by named ease, spring or curve. Only the
 * accelerating forms are written out; Eased mirrors them for the others.
 */
#include "platform/tween/easing.h"

#include <cmath>
#include <numbers>

#include "platform/core/math.h"

namespace Zendra::Vantorra::Platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Spring(float t, float amplitude, float period) {
  // The amplitude must be at least 1 for asin. The shift makes the spring start at 0, as amplitude
  // * sin(-shift) is -1.
  const float shift = std::asin(1 / amplitude);
  return 1 + amplitude * std::exp2(-10 * t) * std::sin(t * 2 * Pi / period - shift);
}

float Bounce(float t) {
  // Neighbouring arcs meet at 1: at t = 1 / 2.75 the first gives 1 and the second 0.25 + 0.75.
  const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + top; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// The accelerating form of each family, in the order of the enumeration.
constexpr float (*Families[])(float) = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - Spring(1 - t, 1, 0.3f); },
    [](float t) { return 1 - Bounce(1 - t); },
};

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0 || progress >= 1 || ease == Ease::Linear) return Clamp01(progress);
  if (ease == Ease::Step) return 0;
  // Eases come in threes per family: OutCubic has index 4, so 4 / 3 picks the cubic and 4 % 3 its
  // mirrored form.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
  const auto in = Families[index / 3];
  if (index % 3 == 0) return in(progress);
  if (index % 3 == 1) return 1 - in(1 - progress);
  return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
}

Easing Easing::OutElastic(float amplitude, float period) {
  Easing easing(Ease::OutElastic);
  easing._amplitude = std::max(amplitude, 1.0f);
  easing._period = period;
  return easing;
}

float Easing::Evaluate(float progress, float seconds) const {
  if (_curve) return _curve->Evaluate(progress * _curve->Duration());
  // Turns the period into a share of the movement: 0.5 seconds of 2 gives 0.25. The ends go to
  // Eased, which returns exactly 0 and 1.
  if (_period > 0 && progress > 0 && progress < 1) return Spring(progress, _amplitude, _period / seconds);
  return Eased(_ease, progress);
}

}  // namespace Zendra::Vantorra::Platform
