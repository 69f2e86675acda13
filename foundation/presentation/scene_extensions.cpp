/*
 * Helpers for placing scene objects and rectangles, and for tweening a rectangle's edges. Both
 * edge tweens share `TweenOffsetX`, which is given the getter and setter of the offset to move.
 */
#include "foundation/presentation/scene_extensions.h"

#include "platform/graphics/cameras/camera.h"
#include "platform/ui/ui_rect.h"

namespace Zendra::Vantorra::Game {
namespace {

Tween TweenOffsetX(Ref<UiRect> rect, Vec2 (UiRect::*get)() const, void (UiRect::*set)(Vec2), float to, float seconds) {
  // The outer function reads the start value when the tween calls it, not when the tween is made.
  // The inner one reads y afresh at each step, so only x is overwritten. Unclamped, an easing may
  // overshoot: from 10 to 30, a `t` of 1.1 gives 32.
  return Tween(&rect->Owner(), seconds, [=] {
    return [=, from = (*rect.*get)().x](float t) { (*rect.*set)({LerpUnclamped(from, to, t), (*rect.*get)().y}); };
  });
}

}  // namespace

Vec3 GetPositionAtDepth(const Camera& camera, Vec3 worldPosition, float depth) {
  // Keeps the point's place on the screen and replaces only its depth.
  return camera.ScreenToWorld(Vec3(Vec2(camera.WorldToScreen(worldPosition)), depth));
}

void SetLayerInChildren(SceneObject& object, int layer) {
  object.Walk(Among::All, [layer](SceneObject& each) {
    each.SetLayer(layer);
    return true;
  });
}

void ClampToParent(UiRect& rect) {
  rect.KeepInsideParent();
  // Leaves x and y as the clamp set them and resets z alone.
  rect.Owner().SetLocalPosition(Vec3(Vec2(rect.Owner().LocalPosition()), 0));
}

Vec3 GetTopCenterPosition(const UiRect& rect) {
  return rect.Owner().LocalToWorld(Vec3(rect.Pivot() + Vec2(0, rect.SizeDelta().y / 2), 0));
}

Tween TweenOffsetMinX(Ref<UiRect> rect, float endValue, float duration) {
  return TweenOffsetX(rect, &UiRect::OffsetMin, &UiRect::SetOffsetMin, endValue, duration);
}

Tween TweenOffsetMaxX(Ref<UiRect> rect, float endValue, float duration) {
  return TweenOffsetX(rect, &UiRect::OffsetMax, &UiRect::SetOffsetMax, endValue, duration);
}

}  // namespace Zendra::Vantorra::Game
