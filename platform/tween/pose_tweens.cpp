/*
 * Builds tweens that move, turn, scale, jump or punch a scene object. Each passes Tween a begin
 * function that reads the starting value and returns the setter for each step, so the start is the
 * pose at the time begin is called. Rotations and punches share helpers that take the getter and
 * setter as member pointers.
 */
#include "platform/tween/pose_tweens.h"

#include <cmath>

namespace Zendra::Vantorra::Platform {
namespace {

using Getter = Vec3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vec3);

Tween TweenAngles(Ref<SceneObject> object, Getter get, Setter set, Vec3 to, float seconds, Turning turning) {
  return Tween(object, seconds, [=] {
    const Vec3 from = std::invoke(get, *object);
    // Taken per axis: from 350 to 10 degrees this is a turn of 20, while Turning::Full goes back
    // by 340.
    const Vec3 shortest(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
    const Vec3 turn = turning == Turning::Full ? to - from : shortest;
    return [=](float t) { std::invoke(set, *object, from + turn * t); };
  });
}

// Gives the share of the punch reached at a moment, swinging between peaks that weaken and change
// sides. Ten oscillations over 0.5 seconds make 5 swings; at progress 0.3 and elasticity 1 it is
// halfway from 1 to -0.8, and OutQuad's 0.75 gives -0.35.
float PunchOffset(const Punch& punch, float progress) {
  // At least two, because the last swing leads back to 0 and a single one would not move at all.
  const int swings = std::max(2, static_cast<int>(punch.Oscillations * punch.Seconds));
  const auto peak = [&](int swing) {
    if (swing < 0 || swing >= swings - 1) return 0.0f;
    const float strength = 1 - static_cast<float>(swing) / swings;
    // Elasticity scales only the backward swings; at 0 they return to the start without passing
    // it.
    return swing % 2 == 0 ? strength : -strength * Clamp01(punch.Elasticity);
  };
  const int swing = static_cast<int>(progress * swings);
  return Lerp(peak(swing - 1), peak(swing), Eased(Ease::OutQuad, progress * swings - swing));
}

Tween PunchProperty(Ref<SceneObject> object, Getter get, Setter set, Punch punch) {
  const auto begin = [=] {
    const Vec3 from = std::invoke(get, *object);
    return [=](float t) { std::invoke(set, *object, from + punch.By * PunchOffset(punch, t)); };
  };
  // PunchOffset eases each swing itself, so progress must arrive linear.
  return Tween(object, punch.Seconds, begin).With(Ease::Linear);
}

}  // namespace

Tween TweenPosition(Ref<SceneObject> object, Vec3 to, float seconds) {
  return TweenProperty(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween TweenLocalPosition(Ref<SceneObject> object, Vec3 to, float seconds) {
  return TweenProperty(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween TweenLocalPosition(Ref<SceneObject> object, Axis axis, float to, float seconds) {
  return TweenAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, to, seconds);
}

Tween TweenScale(Ref<SceneObject> object, Vec3 to, float seconds) {
  return TweenProperty(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween TweenScale(Ref<SceneObject> object, Axis axis, float to, float seconds) {
  return TweenAxis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, axis, to, seconds);
}

Tween TweenRotation(Ref<SceneObject> object, Vec3 toDegrees, float seconds, Turning turning) {
  return TweenAngles(object, &SceneObject::Euler, &SceneObject::SetEuler, toDegrees, seconds, turning);
}

Tween TweenLocalRotation(Ref<SceneObject> object, Vec3 toDegrees, float seconds, Turning turning) {
  return TweenAngles(object, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler, toDegrees, seconds, turning);
}

Tween TweenLocalJump(Ref<SceneObject> object, Vec3 to, float height, int jumps, float seconds) {
  const auto begin = [=] {
    return [=, from = object->LocalPosition()](float t) {
      // Each jump runs hop from 0 to 1, and 4 * hop * (1 - hop) peaks at 1 halfway: with 2 jumps,
      // t = 0.25 is the top of the first. At t = 1 hop is 0, so the object lands on the target.
      // Fewer than one jump counts as one.
      const float hop = std::fmod(t * std::max(jumps, 1), 1.0f);
      object->SetLocalPosition(LerpUnclamped(from, to, t) + AxisUp * (4 * height * hop * (1 - hop)));
    };
  };
  return Tween(object, seconds, begin).With(Ease::Linear);
}

Tween PunchPosition(Ref<SceneObject> object, Punch punch) {
  return PunchProperty(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, punch);
}

// The punch is added to the local Euler angles, so its By is in degrees.
Tween PunchRotation(Ref<SceneObject> object, Punch punch) {
  return PunchProperty(object, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler, punch);
}

// Added to the scale, not multiplied: By 0.2 on a scale of 2 peaks at 2.2.
Tween PunchScale(Ref<SceneObject> object, Punch punch) {
  return PunchProperty(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, punch);
}

}  // namespace Zendra::Vantorra::Platform
