/*
 * Fits each canvas to the window and, if it has one, its camera, and answers where things lie on
 * the screen. CanvasKeeper repeats CoverScreen in the phases before Layout and lays out in that
 * one; Draw lays out again before it paints. Scale links it all: it turns screen pixels into
 * canvas units for the size, the pose and the hit test.
 */
#include "platform/ui/canvas.h"

#include <tuple>

#include "platform/assets/register_type.h"
#include "platform/core/log.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/window.h"
#include "platform/input/input.h"
#include "platform/ui/drawable.h"
#include "platform/ui/drawing/canvas_painter.h"

namespace Zendra::Vantorra::Platform {

namespace {

// ToWorldPoint and the scale in CoverScreen must use the same distance, or the canvas would not
// fill the view.
constexpr float DistanceFromCamera = 1;

class HitFinder final : public CanvasVisitor {
 public:
  explicit HitFinder(Vec2 point) : _point(point) {}

  bool Visit(SceneObject& object, const UiRect* rect, const CanvasPlace& place) override {
    if (!place.CatchesPointer || (place.Clip && !place.Clip->Contains(_point))) return false;
    if (!rect) return true;
    const auto covers = [&](float reach) {
      const Rect frame = rect->LocalRect();
      return place.ToCanvas.Covers({frame.Min - reach, frame.Size + 2 * reach}, _point);
    };
    const UiRect::Parts& parts = rect->GetParts();
    for (const Drawable* drawable : parts.Drawables) {
      // A later match replaces an earlier one, so the result is the topmost only as long as the
      // walk follows the drawing order. A reach of 10 makes a frame 100 wide catch over 120.
      if (drawable->IsLive() && drawable->CatchesPointer() && covers(drawable->Reach())) Topmost = &object;
    }
    // Without any drawable, a live pointer target catches over the bare frame.
    if (parts.Drawables.empty() && parts.PointerTarget && parts.PointerTarget->IsLive() && covers(0)) Topmost = &object;
    return true;
  }

  SceneObject* Topmost = nullptr;

 private:
  Vec2 _point;
};

// At least one pixel a side, so that a window of no size does not lead to a scale of zero and a
// division by it.
Vec2 ScreenSize() { return glm::max(Window::ScreenSize(), 1); }

}  // namespace

/// Keeps every canvas before its camera, whichever phase moved that, and lays them out at the frame's end.
class CanvasKeeper final : public System {
 public:
  void Run(Phase phase) override {
    if (phase > Phase::Layout) return;
    for (Surface* surface : Surface::All()) {
      auto* canvas = dynamic_cast<Canvas*>(surface);
      if (canvas) Guarded([&] { phase == Phase::Layout ? canvas->LayOutNow() : canvas->CoverScreen(); });
    }
  }
};

REGISTER_TYPE(Canvas);

Canvas::Canvas() = default;
// Defined here, where CanvasPainter is a complete type, as its unique_ptr requires.
Canvas::~Canvas() = default;

std::vector<Canvas*> Canvas::TopToBottom() {
  std::vector<Canvas*> canvases;
  for (Surface* surface : Surface::All()) {
    auto* canvas = dynamic_cast<Canvas*>(surface);
    if (canvas && (canvas->IsOverlay() || canvas->_camera->IsLive())) canvases.push_back(canvas);
  }
  // Sorts from the bottom up and then reverses: overlays come first, then higher camera orders,
  // then higher canvas orders. An overlay has no camera to ask, hence the 0.
  std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
    return std::tuple(canvas->IsOverlay(), canvas->IsOverlay() ? 0 : canvas->_camera->Order(), canvas->_order);
  });
  std::ranges::reverse(canvases);
  return canvases;
}

bool Canvas::IsOverlay() const { return !_camera; }

Ref<Camera> Canvas::DrawnBy() const { return _camera; }

void Canvas::SetCamera(Ref<Camera> camera) {
  _camera = std::move(camera);
  CoverScreen();
}

// The smaller ratio lets both sides fit: 1280x1080 against 1920x1080 gives 2/3, and so a canvas of
// 1920x1620 units.
float Canvas::Scale() const {
  const Vec2 ratios = ScreenSize() / _referenceSize;
  return std::min(ratios.x, ratios.y);
}

Vec2 Canvas::ToScreenPoint(Vec3 world) const { return _camera ? _camera->WorldToScreen(world) : world; }

Vec3 Canvas::ToWorldPoint(Vec2 screenPoint) const {
  return _camera ? _camera->ScreenToWorld({screenPoint, DistanceFromCamera}) : Vec3(screenPoint, 0);
}

Rect Canvas::ScreenRectOf(const UiRect& rect) const {
  // Starts inside out, so the first corner sets both bounds.
  Vec2 min(std::numeric_limits<float>::max()), max = -min;
  for (const Vec3& corner : rect.WorldCorners()) {
    const Vec2 point = ToScreenPoint(corner);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::Between(min, max);
}

Ref<SceneObject> Canvas::HitTest(Vec2 screenPoint) const {
  // Canvas units count from the centre: in a 1920x1080 window at scale 1, the point (1060, 640)
  // becomes (100, 100).
  HitFinder finder((screenPoint - ScreenSize() / 2.0f) / Scale());
  WalkCanvas(Owner(), Looks::Ignored, finder);
  return finder.Topmost;
}

void Canvas::LayOutNow() {
  CoverScreen();
  Area().UpdateLayout();
}

void Canvas::Draw(DrawContext& context) {
  LayOutNow();
  if (!_painter) _painter = std::make_unique<CanvasPainter>();
  _painter->Prepare(Owner(), Scale());
  _painter->Draw(context);
}

void Canvas::OnWake() {
  SystemOf<Input>();
  SystemOf<CanvasKeeper>();
  Area().SetAnchors(Vec2(0.5f), Vec2(0.5f));
  CoverScreen();
}

void Canvas::CoverScreen() {
  const Vec2 size = ScreenSize() / Scale();
  if (size != Area().SizeDelta()) Area().SetSizeDelta(size);
  // With a camera, a unit is the height of the view divided by the canvas's height in units; an
  // overlay's unit is Scale() pixels.
  const Pose pose{ToWorldPoint(ScreenSize() / 2.0f), _camera ? _camera->Owner().Rotation() : NoRotation,
                  _camera ? _camera->ViewSizeAt(DistanceFromCamera).y / size.y : Scale()};
  SceneObject& object = Owner();
  // The matrix is compared as well, to notice when something else has moved the object or its
  // parents.
  if (std::exchange(_pose, pose) == pose && object.WorldMatrix() == _posedMatrix) return;
  object.SetPosition(pose.Position);
  object.SetRotation(pose.Rotation);
  // Dividing by the parent's scale cancels it, so the canvas keeps the size worked out above.
  object.SetLocalScale(Vec3(pose.Scale) / (object.Parent() ? object.Parent()->WorldScale() : Vec3(1)));
  _posedMatrix = object.WorldMatrix();
}

}  // namespace Zendra::Vantorra::Platform
