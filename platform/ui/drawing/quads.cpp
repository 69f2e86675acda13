/*
 * Builds, cuts and maps the quads that widgets draw. A `QuadList` is reset to a frame, gathers
 * quads through `AddQuad` and may then be trimmed by `KeepOnly`, which sends its quads through
 * `AppendCut`. `Runs` divide `Quads` in order, so their counts must add up to its size: `KeepOnly`
 * relies on that to find the quads of a run. `Affine` carries points and boxes from one space to
 * another.
 */
#include "platform/ui/drawing/quads.h"

#include <algorithm>

namespace Zendra::Vantorra::Platform {
namespace {

QuadVertex Between(const QuadVertex& a, const QuadVertex& b, float t) {
  const auto mix = [t](std::uint8_t from, std::uint8_t to) {
    return static_cast<std::uint8_t>(from + (to - from) * t + 0.5f);
  };
  return {glm::mix(a.Position, b.Position, t),
          glm::mix(a.Uv, b.Uv, t),
          glm::mix(a.Place, b.Place, t),
          {mix(a.Tint.R, b.Tint.R), mix(a.Tint.G, b.Tint.G), mix(a.Tint.B, b.Tint.B), mix(a.Tint.A, b.Tint.A)},
          a.Shading};
}

// The floor keeps a box without width or height from dividing by zero.
Vec2 FractionIn(const Rect& box, Vec2 point) { return (point - box.Min) / glm::max(box.Size, 0.001f); }

}  // namespace

// Cuts the polygon by one plane after another, each working on what the last one left.
void AppendCut(std::vector<Quad>& quads, const Quad& quad, std::span<const HalfPlane> planes) {
  thread_local std::vector<QuadVertex> corners, kept;
  corners.assign(quad.begin(), quad.end());
  for (const HalfPlane& plane : planes) {
    kept.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const QuadVertex& from = corners[i];
      const QuadVertex& to = corners[(i + 1) % corners.size()];
      const float fromDepth = glm::dot(plane.Normal, from.Position) - plane.Distance;
      const float toDepth = glm::dot(plane.Normal, to.Position) - plane.Distance;
      if (fromDepth >= 0) kept.push_back(from);
      // Strictly below zero, so a corner that lies on the line is kept once and not doubled.
      // Depths of 3 and -1 cross at 3 / 4 = 0.75 of the way.
      if (fromDepth * toDepth < 0) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    corners.swap(kept);
  }
  // Fans out from corner 0, two triangles to a quad: five corners give 0, 1, 2, 3 and 0, 3, 4, 4.
  // Fewer than three corners add nothing.
  for (std::size_t i = 1; i + 1 < corners.size(); i += 2) {
    quads.push_back({corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, corners.size() - 1)]});
  }
}

std::array<HalfPlane, 4> SidesOf(const Rect& box) {
  return {{{{1, 0}, box.Min.x}, {{0, 1}, box.Min.y}, {{-1, 0}, -box.Max().x}, {{0, -1}, -box.Max().y}}};
}

void QuadList::Reset(const Rect& frame) {
  Frame = frame;
  Quads.clear();
  Runs.clear();
}

void QuadList::Add(const Rect& area, const std::shared_ptr<Texture>& page, const Rect& uv, const CornerTints& tints,
                   const Rect& tinted, bool isShaded) {
  AddQuad(area, page, uv, tints, tinted, isShaded, false);
}

void QuadList::AddPlain(const Rect& area, const std::shared_ptr<Texture>& page, const Rect& uv,
                        const CornerTints& tints, const Rect& tinted) {
  AddQuad(area, page, uv, tints, tinted, false, true);
}

void QuadList::AddQuad(const Rect& area, const std::shared_ptr<Texture>& page, const Rect& uv, const CornerTints& tints,
                       const Rect& tinted, bool isShaded, bool isPlain) {
  if (area.IsEmpty() || !page) return;
  const auto corner = [&](Vec2 fraction) -> QuadVertex {
    const Vec2 position = area.At(fraction);
    const Vec2 at = FractionIn(tinted, position);
    const Vec4 tint = glm::mix(glm::mix(tints[0], tints[3], at.x), glm::mix(tints[1], tints[2], at.x), at.y);
    return {position, uv.At(fraction), FractionIn(Frame, position), Pixel::Of(tint), isShaded ? 1.0f : 0.0f};
  };
  Quads.push_back({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
  // Only the last run can grow, which keeps the quads in drawing order.
  if (Runs.empty() || Runs.back().Page != page || Runs.back().IsPlain != isPlain) Runs.push_back({page, 0, isPlain});
  ++Runs.back().Count;
}

void QuadList::KeepOnly(std::span<const std::vector<HalfPlane>> regions) {
  const std::vector<Quad> whole = std::exchange(Quads, {});
  const Quad* quad = whole.data();
  for (Run& run : Runs) {
    const std::size_t before = Quads.size();
    for (const Quad* end = quad + run.Count; quad != end; ++quad) {
      for (const auto& planes : regions) AppendCut(Quads, *quad, planes);
    }
    run.Count = Quads.size() - before;
  }
}

Rect Affine::operator()(const Rect& box) const {
  const Vec2 size = box.Size;
  // A 2 by 1 box turned by a quarter gives |(0, 2)| + |(-1, 0)|, a size of 1 by 2.
  return Rect::Around((*this)(box.Center()), glm::abs(X * size.x) + glm::abs(Y * size.y));
}

Affine Affine::operator*(const Affine& inner) const {
  // The inner axes are directions, so they turn without this origin; only the inner origin moves
  // as a point.
  return {X * inner.X.x + Y * inner.X.y, X * inner.Y.x + Y * inner.Y.y, (*this)(inner.Origin)};
}

bool Affine::Covers(const Rect& box, Vec2 point) const {
  const glm::mat2 axes(X, Y);
  // A box scaled flat has no inverse and covers no point.
  return glm::determinant(axes) != 0 && box.Contains(glm::inverse(axes) * (point - Origin));
}

}  // namespace Zendra::Vantorra::Platform
