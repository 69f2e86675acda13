/*
 * Reads animated values from data and evaluates them at a time. The three forms share one list of
 * keys: a plain value is a single key at time 0, a wave keeps its centre in the first key, and a
 * key list fills it in rising order. A positive period marks a wave. A successful read leaves at
 * least one key, which the evaluation relies on.
 */
#include "platform/animation/keys.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/assets/data.h"

namespace Zendra::Vantorra::Platform {
namespace {

Vec4 ReadValue(const Data& data) {
  if (data.IsBool()) return Vec4(data.As<bool>() ? 1 : 0);
  if (data.IsNumber()) return Vec4(data.As<float>());
  if (data.IsText()) return data.As<Color>().ToVec4();
  if (data.Size() < 2 || data.Size() > 4) data.Fail("expected two to four numbers");
  // Axes that are not given keep these defaults, so [3, 4] reads as (3, 4, 0, 1).
  Vec4 value(0, 0, 0, 1);
  for (std::size_t axis = 0; axis < data.Size(); ++axis) value[static_cast<int>(axis)] = data[axis].As<float>();
  return value;
}

}  // namespace

bool Keys::AreIn(const Data& data) {
  if (data.IsRecord()) return data.Has("Wave");
  return data.IsList() && data.Size() > 0 && data[std::size_t{0}].IsList();
}

void Read(const Data& data, Keys& keys) {
  keys = {};
  if (!Keys::AreIn(data)) {
    keys._keys[0].Value = ReadValue(data);
  } else if (data.IsRecord()) {
    data.ForEachMember([&](const std::string& name, const Data& member) {
      if (name == "Wave") {
        keys._wave = ReadValue(member);
      } else if (name == "Around") {
        keys._keys[0].Value = ReadValue(member);
      } else if (name == "Period" || name == "Phase") {
        Read(member, name == "Period" ? keys._period : keys._phase);
      } else {
        member.Fail("unknown field");
      }
    });
    if (keys._period <= 0) data.Fail("a wave needs a period");
  } else {
    keys._keys.clear();
    data.ForEachItem([&](const Data& item) {
      if (item.Size() != 2 && item.Size() != 3) item.Fail("expected [time, value] or [time, value, ease]");
      Keys::Key key;
      key.Time = item[std::size_t{0}].As<float>();
      key.Value = ReadValue(item[1]);
      // Flags step by default; a third entry in the item overrides this.
      if (item[1].IsBool()) key.Arrival = Ease::Step;
      if (item.Size() == 3) key.Arrival = item[2].As<Ease>();
      // Strictly rising times keep the span that Evaluate divides by above zero.
      if (!keys._keys.empty() && key.Time <= keys._keys.back().Time) item.Fail("the times must rise");
      keys._keys.push_back(key);
    });
    keys.FindSlopes();
  }
}

void Keys::FindSlopes() {
  for (int axis = 0; axis < 4; ++axis) {
    std::vector<Curve::Key> points;
    for (const Key& key : _keys) points.push_back({key.Time, key.Value[axis]});
    const Curve curve = Curve::Smooth(std::move(points));
    for (std::size_t i = 0; i < _keys.size(); ++i) _keys[i].Slope[axis] = curve.Keys[i].OutSlope;
  }
}

Vec4 Keys::Evaluate(float time) const {
  if (_period > 0) return _keys[0].Value + _wave * std::sin(2 * std::numbers::pi_v<float> * (time / _period + _phase));

  // Finds the first key later than the time; a time outside the keys holds the first or last
  // value.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
  if (next == _keys.begin()) return next->Value;
  const Key& from = *(next - 1);
  if (next == _keys.end()) return from.Value;

  const float span = next->Time - from.Time;
  const float t = (time - from.Time) / span;
  if (next->Arrival) return LerpUnclamped(from.Value, next->Value, Eased(*next->Arrival, t));
  // A cubic Hermite curve that meets both values and both slopes at its ends. With slopes of 0, t
  // = 0.25 gives a weight of 0.0625 * 2.5 = 0.15625.
  return LerpUnclamped(from.Value, next->Value, t * t * (3 - 2 * t)) +
         (from.Slope * (1 - t) - next->Slope * t) * (span * t * (1 - t));
}

}  // namespace Zendra::Vantorra::Platform
