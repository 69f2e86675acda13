#pragma once

#include "foundation/namespaces.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

namespace Zendra::Vantorra::Platform {
class Camera;
class UiRect;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {

/// The point at that depth before the camera which is seen where the given one is.
Vec3 GetPositionAtDepth(const Camera& camera, Vec3 worldPosition, float depth);

/// The object and all below it, active or not.
void SetLayerInChildren(SceneObject& object, int layer);

/// Keeps the rectangle inside its parent, and in its plane.
void ClampToParent(UiRect& rect);
/// The world position half the rectangle's height above its pivot.
Vec3 GetTopCenterPosition(const UiRect& rect);

/// Move the rectangle's left or right edge.
Tween TweenOffsetMinX(Ref<UiRect> rect, float endValue, float duration);
Tween TweenOffsetMaxX(Ref<UiRect> rect, float endValue, float duration);

}  // namespace Zendra::Vantorra::Game
