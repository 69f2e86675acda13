#pragma once

#include <optional>

#include "platform/ui/drawing/quads.h"
#include "platform/ui/ui_rect.h"

namespace Zendra::Vantorra::Platform {

/// What an object inherits from those above it, in the units of its canvas.
struct CanvasPlace {
  Affine ToCanvas;
  float Alpha = 1;
  std::optional<Rect> Clip;
  bool CatchesPointer = true;
};

/// Hears of a canvas's active objects, from the lowest to the topmost.
class CanvasVisitor {
 public:
  /// `rect` is null for an object without one. False passes over its children.
  virtual bool Visit(SceneObject& object, const UiRect* rect, const CanvasPlace& place) = 0;

 protected:
  ~CanvasVisitor() = default;
};

enum class Looks { Ignored, Applied };

/// Depth is dropped, so an object that turns about an upright axis grows narrow and then shows its mirror image.
void WalkCanvas(SceneObject& root, Looks looks, CanvasVisitor& visitor);

}  // namespace Zendra::Vantorra::Platform
