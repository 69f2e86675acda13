/*
 * Hands a visitor the objects of one canvas, parent before child and earlier child before later,
 * with what they have inherited so far. `Walk` takes the running `CanvasPlace` by value, so a
 * change made in one branch cannot leak into another. The root starts from an identity place: its
 * own local placement is left out, which makes its units the canvas's.
 */
#include "platform/ui/drawing/canvas_walk.h"

#include "platform/ui/canvas.h"

namespace Zendra::Vantorra::Platform {

namespace {

Affine LocalPlacementOf(const SceneObject& object) {
  const Vec3 scale = object.LocalScale();
  const Quat rotation = object.LocalRotation();
  Affine local{{scale.x, 0}, {0, scale.y}, object.LocalPosition()};
  if (rotation != NoRotation) {
    local.X = Vec2(rotation * AxisRight) * scale.x;
    local.Y = Vec2(rotation * AxisUp) * scale.y;
  }
  return local;
}

void Walk(SceneObject& object, CanvasPlace place, Looks looks, CanvasVisitor& visitor) {
  const UiRect* rect = object.FindComponent<UiRect>();
  const UiRect::Parts* parts = rect ? &rect->GetParts() : nullptr;
  if (rect && looks == Looks::Applied) {
    const UiRect::Look& look = rect->GetLook();
    place.Alpha *= look.Alpha;
    if (look.Scale != 1 || look.Offset != Vec2(0)) {
      // Keeps the rectangle's centre still while it scales: a centre at 10 scaled by 0.5 lands on
      // 5, and a shift of 5 brings it back.
      const Vec2 shift = look.Offset + rect->LocalRect().Center() * (1 - look.Scale);
      place.ToCanvas = place.ToCanvas * Affine{{look.Scale, 0}, {0, look.Scale}, shift};
    }
  }
  if (parts && parts->Group && parts->Group->IsEnabled()) {
    place.Alpha *= Clamp01(parts->Group->Alpha());
    place.CatchesPointer &= parts->Group->CatchesPointer();
  }
  if (!visitor.Visit(object, rect, place)) return;

  // Set after the visit, so a clip bounds the children and not the object that carries it.
  if (parts && parts->Clip && parts->Clip->IsEnabled()) {
    const Rect own = place.ToCanvas(rect->LocalRect());
    place.Clip = place.Clip ? place.Clip->Overlap(own) : own;
  }
  const Affine toCanvas = place.ToCanvas;
  for (int i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = object.Child(i);
    if (!child.IsActiveSelf() || child.FindComponent<Canvas>()) continue;
    place.ToCanvas = toCanvas * LocalPlacementOf(child);
    Walk(child, place, looks, visitor);
  }
}

}  // namespace

void WalkCanvas(SceneObject& root, Looks looks, CanvasVisitor& visitor) { Walk(root, {}, looks, visitor); }

}  // namespace Zendra::Vantorra::Platform
