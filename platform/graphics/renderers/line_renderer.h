#pragma once

#include <deque>
#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/curve.h"
#include "platform/graphics/meshes/mesh.h"
#include "platform/graphics/renderers/renderer.h"

namespace Zendra::Vantorra::Platform {

/// A band through points of the world, turned to the viewer. Its u runs along it, its v across.
class RibbonRenderer : public Renderer {
 public:
  void SetWidth(float width) { _width = width; }
  void SetColors(Gradient colors) { _colors = std::move(colors); }

  Bounds WorldBounds() override;
  void Draw(DrawContext& context, std::size_t section) override;

 protected:
  struct Point {
    Vec3 Position;
    /// From 0 at the start to 1 at the end.
    float Along;
  };

  virtual std::vector<Point> Points() const = 0;

 private:
  /// Scaled with the object.
  float _width = 0.2f;
  Curve _widthAlong = Curve::Constant(1);
  Gradient _colors;

  Mesh _band;

  BOOST_DESCRIBE_CLASS(RibbonRenderer, (Renderer), (), (), (_width, _widthAlong, _colors))
};

/// A straight band between two points of the world.
class LineRenderer final : public RibbonRenderer {
 public:
  Vec3 From() const { return _from; }
  Vec3 To() const { return _to; }
  void SetEnds(Vec3 from, Vec3 to);

 private:
  std::vector<Point> Points() const override;

  Vec3 _from{0};
  Vec3 _to{0};

  BOOST_DESCRIBE_CLASS(LineRenderer, (RibbonRenderer), (), (), (_from, _to))
};

/// A band that starts at its object and follows the way it came.
class TrailRenderer final : public RibbonRenderer {
 public:
  void Clear() { _marks.clear(); }

 private:
  struct Mark {
    Vec3 Position;
    double Time;
  };

  void OnLateUpdate() override;
  std::vector<Point> Points() const override;

  float _seconds = 0.3f;
  float _shortestStep = 0.05f;

  /// The newest first.
  std::deque<Mark> _marks;

  BOOST_DESCRIBE_CLASS(TrailRenderer, (RibbonRenderer), (), (), (_seconds, _shortestStep))
};

}  // namespace Zendra::Vantorra::Platform
