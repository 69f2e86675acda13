/*
 * Draws bands that face the viewer through a list of points in the world. The base class asks the
 * derived one for its points each time it needs bounds or a picture, and builds the band afresh at
 * every draw because it depends on the view. A line spreads its points between two ends; a trail
 * records marks in its late update and strings them together behind its object.
 */
#include "platform/graphics/renderers/line_renderer.h"

#include "platform/assets/register_type.h"
#include "platform/core/engine.h"
#include "platform/graphics/draw_context.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(LineRenderer);
REGISTER_TYPE(TrailRenderer);

Bounds RibbonRenderer::WorldBounds() {
  // The whole width on each side, twice what `Draw` uses, which leaves room for a width curve of
  // up to 2.
  const Vec3 reach(_width * std::abs(Owner().WorldScale().y));
  Bounds bounds;
  for (const Point& point : Points()) bounds.Include(Bounds{point.Position - reach, point.Position + reach});
  return bounds;
}

void RibbonRenderer::Draw(DrawContext& context, std::size_t section) {
  const std::vector<Point> points = Points();
  const Vec3 sight = context.View().Rotation * AxisForward;
  const float halfWidth = _width * std::abs(Owner().WorldScale().y) / 2;
  MeshData& band = _band.Edit() = {};
  for (std::uint32_t i = 0; i < points.size(); ++i) {
    const auto [position, along] = points[i];
    // Runs from the point before to the point after, so the band turns evenly at a bend. The first
    // and last points have one neighbour and use themselves for the other.
    const Vec3 heading =
        points[std::min<std::size_t>(i + 1, points.size() - 1)].Position - points[i ? i - 1 : 0].Position;
    const Vec3 side = Normalized(glm::cross(sight, heading)) * halfWidth * _widthAlong.Evaluate(along);
    const Pixel color = Pixel::Of(_colors.Evaluate(along).ToVec4());
    band.Vertices.push_back({.Position = position - side, .Normal = -sight, .Uv = {along, 0}, .Color = color});
    band.Vertices.push_back({.Position = position + side, .Normal = -sight, .Uv = {along, 1}, .Color = color});
    // Joins this pair of vertices to the one before: for the second point the quad is 0, 1, 3, 2.
    if (i > 0) band.AddQuad(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
  }
  // The vertices are in world space already, hence the identity matrix.
  context.Draw(_band.Buffer(), {}, *SharedMaterials()[section], Mat4(1), &Overrides());
}

void LineRenderer::SetEnds(Vec3 from, Vec3 to) {
  _from = from;
  _to = to;
}

std::vector<RibbonRenderer::Point> LineRenderer::Points() const {
  // The points between the ends let the width and the colour vary along it.
  constexpr int Steps = 12;
  std::vector<Point> points;
  // Gives 13 points, from 0 to 1 in twelfths, or none when both ends coincide, since a band
  // without a direction has no side.
  for (int i = 0; i <= Steps && _from != _to; ++i) {
    const float along = static_cast<float>(i) / Steps;
    points.push_back({Lerp(_from, _to, along), along});
  }
  return points;
}

void TrailRenderer::OnLateUpdate() {
  const double now = Time().Game;
  while (!_marks.empty() && now - _marks.back().Time > _seconds) _marks.pop_back();
  const Vec3 position = Owner().Position();
  // Scaled like the width, so a shrunken object leaves marks closer together.
  const float shortestStep = _shortestStep * std::abs(Owner().WorldScale().y);
  if (_marks.empty() || glm::distance(_marks.front().Position, position) >= shortestStep) {
    _marks.push_front({position, now});
  }
}

std::vector<RibbonRenderer::Point> TrailRenderer::Points() const {
  // A single mark is no trail: an object at rest keeps at most one.
  if (_marks.size() < 2) return {};
  // The trail starts at the object itself, as its newest mark may lie up to a shortest step
  // behind.
  std::vector<Point> points{{Owner().Position(), 0}};
  for (const Mark& mark : _marks) {
    // A mark set just now lies where the object is; kept, it would give the first point a heading
    // of zero.
    if (mark.Position == points.back().Position) continue;
    // The times are subtracted as doubles before narrowing, which keeps short ages exact late in a
    // long game. An age of 0.15 out of 0.3 seconds gives 0.5.
    points.push_back({mark.Position, InverseLerp(0, _seconds, static_cast<float>(Time().Game - mark.Time))});
  }
  return points;
}

}  // namespace Zendra::Vantorra::Platform
