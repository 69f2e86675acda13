#pragma once

#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

namespace Zendra::Vantorra::Platform {

Tween TweenPosition(Ref<SceneObject> object, Vec3 to, float seconds);
Tween TweenLocalPosition(Ref<SceneObject> object, Vec3 to, float seconds);
Tween TweenLocalPosition(Ref<SceneObject> object, Axis axis, float to, float seconds);
Tween TweenScale(Ref<SceneObject> object, Vec3 to, float seconds);
Tween TweenScale(Ref<SceneObject> object, Axis axis, float to, float seconds);

/// `Full` runs from the present angles (each in 0..360) to the given ones, however far that is.
enum class Turning { Shortest, Full };
Tween TweenRotation(Ref<SceneObject> object, Vec3 toDegrees, float seconds, Turning turning = Turning::Shortest);
Tween TweenLocalRotation(Ref<SceneObject> object, Vec3 toDegrees, float seconds, Turning turning = Turning::Shortest);

/// Moves to a local position in hops of that height.
Tween TweenLocalJump(Ref<SceneObject> object, Vec3 to, float height, int jumps, float seconds);

/// A kick that swings out and dies down where it began.
struct Punch {
  Vec3 By{0};
  float Seconds = 0;
  /// Swings a second; there are never fewer than one out and one back.
  int Oscillations = 10;
  /// How far the swings go past the start: 0 not at all, 1 as far as they go out.
  float Elasticity = 1;
};
Tween PunchPosition(Ref<SceneObject> object, Punch punch);
Tween PunchRotation(Ref<SceneObject> object, Punch punch);
Tween PunchScale(Ref<SceneObject> object, Punch punch);

}  // namespace Zendra::Vantorra::Platform
