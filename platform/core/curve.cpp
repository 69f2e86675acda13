/*
 * Builds curves from keys and samples them as cubic Hermite pieces. The factories differ in the
 * slopes they store, and Evaluate shapes each stretch from the outgoing slope of one key and the
 * incoming slope of the next. Keys must come in ascending order of time, since Evaluate finds its
 * place by binary search.
 */
#include "platform/core/curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zendra::Vantorra::Platform {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
  return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

}  // namespace

Curve Curve::Constant(float value) { return {{{0, value}}}; }

Curve Curve::Linear(std::vector<Key> keys) {
  for (std::size_t i = 1; i < keys.size(); ++i) keys[i - 1].OutSlope = keys[i].InSlope = Slope(keys[i - 1], keys[i]);
  return {std::move(keys)};
}

Curve Curve::Smooth(std::vector<Key> keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // An end key gets 0 for its missing side, which makes the product below 0 and the curve flat
    // there. Slopes 1 and 3 around a middle key give 2 * 3 / 4 = 1.5.
    const float before = i > 0 ? Slope(keys[i - 1], keys[i]) : 0;
    const float after = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1]) : 0;
    // The harmonic mean is never more than twice the gentler slope, which is what prevents overshoot.
    keys[i].InSlope = keys[i].OutSlope = before * after > 0 ? 2 * before * after / (before + after) : 0;
  }
  return {std::move(keys)};
}

Curve Curve::Stepped(std::vector<Key> keys) {
  for (auto& key : keys) key.OutSlope = std::numeric_limits<float>::infinity();
  return {std::move(keys)};
}

float Curve::Evaluate(float time) const {
  if (Keys.empty()) return 0;
  // This is the first key later than `time`, so among keys that share a time the last one counts,
  // and `span` is above 0.
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
  if (next == Keys.begin()) return next->Value;
  const Key& previous = *std::prev(next);
  if (next == Keys.end() || std::isinf(previous.OutSlope)) return previous.Value;

  const float span = next->Time - previous.Time;
  const float t = (time - previous.Time) / span;
  const float rest = 1 - t;
  return previous.Value + (next->Value - previous.Value) * t * t * (3 - 2 * t) +
         span * t * rest * (previous.OutSlope * rest - next->InSlope * t);
}

}  // namespace Zendra::Vantorra::Platform
