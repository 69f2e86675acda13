#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/surface.h"
#include "platform/ui/ui_rect.h"

namespace Zendra::Vantorra::Platform {

class CanvasPainter;

/// The root of a tree of rectangles. It covers the screen, scaled so that its reference size always fits; one side is
/// longer when the window has another shape. With a camera it stands one unit before it, and is drawn after that
/// camera's world. Without, it is an overlay above everything, where a world position is a screen point.
class Canvas final : public Surface {
 public:
  Canvas();
  ~Canvas() override;

  /// The nearest at or above the object.
  static Ref<Canvas> Of(const SceneObject& object) { return object.GetComponentInParents<Canvas>(); }
  /// The live ones, from the topmost down.
  static std::vector<Canvas*> TopToBottom();

  UiRect& Area() const { return UiRect::Of(Owner()); }
  bool IsOverlay() const;
  Ref<Camera> DrawnBy() const override;
  void SetCamera(Ref<Camera> camera);
  int DrawOrder() const override { return _order; }
  Vec2 ReferenceSize() const { return _referenceSize; }
  /// Screen pixels for each of its units.
  float Scale() const;

  Vec2 ToScreenPoint(Vec3 world) const;
  /// The point of the canvas that is seen there.
  Vec3 ToWorldPoint(Vec2 screenPoint) const;
  /// The upright rectangle of the screen that holds one of its rectangles.
  Rect ScreenRectOf(const UiRect& rect) const;
  /// The topmost of its objects that catches the pointer there.
  Ref<SceneObject> HitTest(Vec2 screenPoint) const;

  /// Follows the window and the camera, and lays out what has changed. Every frame does this.
  void LayOutNow();
  void Draw(DrawContext& context) override;

  void OnLoaded() override { Area(); }

 private:
  friend class CanvasKeeper;

  struct Pose {
    Vec3 Position{0};
    Quat Rotation = NoRotation;
    float Scale = 0;

    bool operator==(const Pose&) const = default;
  };

  void OnWake() override;
  void CoverScreen();

  Ref<Camera> _camera;
  int _order = 0;
  Vec2 _referenceSize{1920, 1080};

  Pose _pose;
  Mat4 _posedMatrix{1};
  std::unique_ptr<CanvasPainter> _painter;

  BOOST_DESCRIBE_CLASS(Canvas, (Surface), (), (), (_camera, _order, _referenceSize))
};

}  // namespace Zendra::Vantorra::Platform
