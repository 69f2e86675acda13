#pragma once

#include "platform/graphics/listed.h"

namespace Zendra::Vantorra::Platform {

class Camera;
class DrawContext;

/// Something that draws itself over a camera's picture, or over the whole screen: the base of the canvas.
/// Cameras leave the renderers below it alone; it draws them with `DrawContext::DrawEmbedded`.
class Surface : public Listed<Surface> {
 public:
  Surface();

  /// It is drawn after this camera's world and from its viewpoint, if the camera's mask has its layer.
  /// With none it is drawn after all cameras, and world positions are screen points.
  virtual Ref<Camera> DrawnBy() const = 0;
  /// Among those of one camera, the lowest is drawn first.
  virtual int DrawOrder() const = 0;
  virtual void Draw(DrawContext& context) = 0;

  BOOST_DESCRIBE_CLASS(Surface, (Component), (), (), ())
};

}  // namespace Zendra::Vantorra::Platform
