/*
 * Builds the triangle mesh of one solid from its shape, its form and a placement. The work runs in
 * a unit space of -1 to 1: a profile gives the outline from the axis outwards, a cross-section
 * gives the way around, and `Sweep` joins the two into a grid of vertices. Each point passes
 * through `Deformed`, which sizes, tapers and bends it, and `AddFace` gathers normals that are not
 * yet of unit length. `Tessellate` picks the number of steps first and applies the placement last,
 * where it also normalizes the normals. A quad skips the sweep.
 */
#include "platform/graphics/meshes/solid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <ranges>

namespace Zendra::Vantorra::Platform {
namespace {

// A full circle in radians, so `Turn / 4` is a right angle.
constexpr float Turn = 2 * std::numbers::pi_v<float>;

struct Solid : SolidForm {
  SolidShape Shape;
  float Detail;
};

/// A solid is a profile of (radius, height) points, bottom first, swept along a cross-section of (x, z) points.
using Line = std::vector<Vec2>;

Vec2 OnCircle(float angle) { return {std::cos(angle), std::sin(angle)}; }

// Bends a circle towards a square: exponent 1 leaves it as it is, and smaller ones push the
// diagonals out. With 0.3, the point at 45 degrees moves from (0.71, 0.71) to (0.90, 0.90).
Vec2 Squared(Vec2 onCircle, float exponent) {
  for (const int axis : {0, 1}) {
    float& value = onCircle[axis];
    // The cosine of a right angle comes out as a tiny number rather than 0. It has to become
    // exactly 0, since `Sweep` finds the points on the axis by `point.x == 0`; a small exponent
    // would also blow the remainder up.
    value = std::abs(value) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(value), exponent), value);
  }
  return onCircle;
}

/// The corners that make a circle of this radius look round: their error is about the same at any radius.
int StepsAround(float radius, float detail) {
  // Doubling after the rounding keeps the count even. Radius 1 at detail 1 gives 11.5, rounded to
  // 12, so 24 steps; a radius of 0.25 gives 12.
  return std::clamp(2 * static_cast<int>(std::lround(11.5f * detail * std::sqrt(radius))), 6, 96);
}

// Gives `steps + 1` points, from the angle `from` up to the top of the axis, both ends included.
Line Meridian(int steps, float from, float exponent) {
  Line points;
  for (int i = 0; i <= steps; ++i) {
    points.push_back(Squared(OnCircle(std::lerp(from, Turn / 4, static_cast<float>(i) / steps)), exponent));
  }
  return points;
}

Line DrumProfile(const Solid& solid) {
  const float radius = std::min(solid.HalfSize.x, solid.HalfSize.z);
  // The bevel is measured in the solid's own units and then divided by each half size, so that it
  // is as wide as it is high once `Deformed` has scaled it. Half sizes (1, 0.5, 1) with roundness
  // 0.3 give a bevel of 0.15, and so an inner point of (0.85, 0.7).
  const float bevel = solid.Roundness * std::min(radius, solid.HalfSize.y);
  const Vec2 inner(1 - bevel / radius, 1 - bevel / solid.HalfSize.y);
  return {{0, -1}, {inner.x, -1}, {1, -inner.y}, {1, inner.y}, {inner.x, 1}, {0, 1}};
}

Line ProfileOf(const Solid& solid, int steps) {
  switch (solid.Shape) {
    case SolidShape::Ball: return Meridian(std::max(steps / 2, 4), -Turn / 4, 1);
    case SolidShape::Box: return Meridian(steps / 2, -Turn / 4, solid.Roundness);
    case SolidShape::Drum: return DrumProfile(solid);
    case SolidShape::Cone: return {{0, -1}, {0.88f, -1}, {0.98f, -0.92f}, {0.94f, -0.8f}, {0.06f, 0.94f}, {0, 1}};
    case SolidShape::Dome: {
      Line points = Meridian(std::max(steps / 4, 3), 0, 1);
      // Closes the dome from below with an almost flat base, whose rim sits just inside the round
      // part. The dome fills the upper half of its height, from 0 to 1.
      points.insert(points.begin(), {{0, 0}, {0.95f, -0.02f}});
      return points;
    }
    case SolidShape::Ring: {
      Line points;
      // The tube's loop does not repeat its first point, because `Sweep` joins a ring's last row
      // to its first.
      const int count = steps > 24 ? 8 : 6;
      for (int i = 0; i < count; ++i) points.push_back(Vec2(1, 0) + solid.Tube * OnCircle(Turn * i / count));
      return points;
    }
    // The rim comes first, which is why `Sweep` counts v down from 1 by row. With no hole, the
    // second point lies on the axis and becomes a single vertex.
    case SolidShape::Disc: return {{1, 0}, {solid.Hole, 0}};
    default: return solid.Profile;
  }
}

/// A straight stretch needs points along it to follow a bend.
Line Subdivided(const Line& profile, float longestStep) {
  Line points{profile.front()};
  for (const Vec2 point : profile | std::views::drop(1)) {
    // A copy, as the pushes below may move the vector's storage.
    const Vec2 start = points.back();
    // Only the height counts, since a bend turns a point by its height. A level stretch stays one
    // piece; one from -0.7 to 0.7 with a longest step of 1/3 becomes 5.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(point.y - start.y) / longestStep)));
    for (int i = 1; i < pieces; ++i) points.push_back(glm::mix(start, point, static_cast<float>(i) / pieces));
    points.push_back(point);
  }
  return points;
}

Line CrossSectionOf(const Solid& solid, int steps) {
  Line points;
  if (solid.Sides >= 3) {
    // Each corner is cut, so that the faces shade flat while the outline stays closed.
    const auto corner = [&](int i) { return OnCircle(Turn / 4 + Turn * (i + 0.5f) / solid.Sides); };
    for (int i = 0; i < solid.Sides; ++i) {
      for (const float along : {0.04f, 0.96f}) points.push_back(glm::mix(corner(i), corner(i + 1), along));
    }
  } else if (solid.Arc < 360) {
    const int count = std::max(4, static_cast<int>(steps * solid.Arc / 360));
    for (int i = 0; i <= count; ++i) {
      // The arc is centred on +z and has a point at both ends. An arc of 180 with 24 steps gives
      // 13 points, from 0 to 180 degrees.
      points.push_back(OnCircle(Turn / 4 + glm::radians(solid.Arc) * (static_cast<float>(i) / count - 0.5f)));
    }
  } else {
    const float exponent = solid.Shape == SolidShape::Box ? solid.Roundness : 1;
    // The last point stops one step short of the first; `Sweep` closes the gap by wrapping the
    // column.
    for (int i = 0; i < steps; ++i) points.push_back(Squared(OnCircle(Turn * i / steps), exponent));
  }
  return points;
}

// Maps a point of the unit space to the solid's own size. The taper narrows x and z towards the
// top. A bend then rolls the height onto an arc of the same length, which leaves the bottom in
// place and leans the top towards +z, or -z for a negative bend. A half height of 1 bent by 90
// degrees has radius 1.27, and its top centre lands at y 0.27, z 1.27.
Vec3 Deformed(const Solid& solid, Vec3 unit) {
  const float height = (unit.y + 1) / 2;
  const float width = std::lerp(1.0f, solid.Taper, height);
  const Vec3 point = unit * solid.HalfSize * Vec3(width, 1, width);
  // A straight solid has no finite radius, so it must leave before the division.
  if (solid.Bend == 0) return point;
  const float radius = 2 * solid.HalfSize.y / glm::radians(solid.Bend);
  const Vec2 spoke = OnCircle(glm::radians(solid.Bend) * height) * (radius - point.z);
  return {point.x, spoke.y - solid.HalfSize.y, radius - spoke.x};
}

/// Larger faces count more towards a normal, which keeps flat faces flat beside their bevels.
void AddFace(MeshData& mesh, std::array<std::uint32_t, 4> corners) {
  const auto position = [&](int i) { return mesh.Vertices[corners[i]].Position; };
  // The cross product of the diagonals is twice the face's area long, and it still holds when two
  // neighbouring corners are one vertex.
  const Vec3 normal = glm::cross(position(2) - position(0), position(3) - position(1));
  for (int i = 0; i < 4; ++i) {
    // A vertex that fills two neighbouring corners gets the normal once, not twice.
    if (corners[i] != corners[(i + 1) % 4]) mesh.Vertices[corners[i]].Normal += normal;
  }
  const auto [a, b, c, d] = corners;
  // Where two corners are one vertex, as at a pole, one of the two triangles has no area and is
  // left out.
  if (a != b && b != c) mesh.Indices.insert(mesh.Indices.end(), {a, b, c});
  if (c != d && d != a) mesh.Indices.insert(mesh.Indices.end(), {a, c, d});
}

MeshData Sweep(const Solid& solid, int steps) {
  const bool isRing = solid.Shape == SolidShape::Ring;
  const bool isOpen = solid.Arc < 360 && solid.Sides < 3;
  Line profile = ProfileOf(solid, steps);
  // 30 / (bend * detail) gives pieces that turn by about 15 degrees at detail 1: a bend of 90 over
  // a height of 2 allows steps of 1/3, so 6 pieces.
  if (solid.Bend != 0 && !isRing) profile = Subdivided(profile, 30 / (std::abs(solid.Bend) * solid.Detail));
  const Line section = CrossSectionOf(solid, steps);
  const std::size_t columns = section.size();
  const auto [lowest, highest] = std::ranges::minmax(profile, {}, [](Vec2 point) { return point.y; });

  MeshData mesh;
  // The vertex number of each row and column. Shared vertices appear in it several times, so that
  // the faces below can be found by plain arithmetic.
  std::vector<std::uint32_t> grid;
  for (std::size_t row = 0; row < profile.size(); ++row) {
    for (std::size_t column = 0; column < columns; ++column) {
      // A point on the axis, and each end of a ring's arc, is one vertex for all who meet there.
      const bool isTip = isRing && isOpen && (column == 0 || column == columns - 1);
      // (1, 0) is the middle of the tube, so each end of an open ring closes to a point.
      const Vec2 point = isTip ? Vec2(1, 0) : profile[row];
      if ((point.x == 0 && column > 0) || (isTip && row > 0)) {
        grid.push_back(isTip ? grid[column] : grid.back());
        continue;
      }
      // The lower bound keeps a profile without height from dividing by zero.
      const float v = IsFlat(solid.Shape) ? 1.0f - row : (point.y - lowest.y) / std::max(highest.y - lowest.y, 1e-6f);
      grid.push_back(mesh.Vertices.size());
      mesh.Vertices.push_back(
          {.Position = Deformed(solid, {section[column].x * point.x, point.y, section[column].y * point.x}),
           .Normal = Vec3(0),
           .Uv = {static_cast<float>(column) / (columns - 1), v}});
    }
  }

  // Both indices wrap around, which closes rings along their rows and whole sections along their
  // columns. The loops below stop one short where there is nothing to close.
  const auto at = [&](std::size_t row, std::size_t column) {
    return grid[row % profile.size() * columns + column % columns];
  };
  for (std::size_t row = 0; row < profile.size() - (isRing ? 0 : 1); ++row) {
    for (std::size_t column = 0; column < columns - (isOpen ? 1 : 0); ++column) {
      AddFace(mesh, {at(row, column), at(row + 1, column), at(row + 1, column + 1), at(row, column + 1)});
    }
  }
  return mesh;
}

// Lies in the plane z = 0 and faces -z, with v rising along y.
MeshData Square(const Solid& solid) {
  MeshData mesh;
  for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    mesh.Vertices.push_back({.Position = Deformed(solid, Vec3(uv * 2.0f - 1.0f, 0)), .Normal = {0, 0, -1}, .Uv = uv});
  }
  mesh.AddQuad(0, 1, 2, 3);
  return mesh;
}

}  // namespace

MeshData Tessellate(SolidShape shape, const SolidForm& form, const Mat4& placement, float detail) {
  const Solid solid{form, shape, detail};
  const glm::mat3 linear(placement);
  const float determinant = glm::determinant(linear);
  // The cube root of the determinant is the mean scale of the placement. One that doubles every
  // axis has determinant 8 and so counts as 2, which takes a half size of 1 from 24 steps to 32.
  const Vec3 reach = solid.HalfSize * std::cbrt(std::abs(determinant));
  const float height = solid.Shape == SolidShape::Ball || solid.Shape == SolidShape::Box ? reach.y * 0.7f : 0;
  int steps = StepsAround(std::max({reach.x, reach.z, height}), solid.Detail);
  // Multiples of 8 put points exactly on the diagonals, where a box's corners reach farthest;
  // `ProfileOf` takes half as many along the height, which also hits 45 degrees.
  if (solid.Shape == SolidShape::Box) steps = steps > 28 ? 24 : steps > 8 ? 16 : 8;
  if (solid.Shape == SolidShape::Ring) steps = std::max(steps, 12);

  MeshData mesh = solid.Shape == SolidShape::Quad ? Square(solid) : Sweep(solid, steps);
  // The inverse transpose keeps normals upright on their faces when the scale differs between
  // axes.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  for (MeshVertex& vertex : mesh.Vertices) {
    const Vec3 normal = forNormals * vertex.Normal;
    vertex.Position = placement * Vec4(vertex.Position, 1);
    // A vertex whose faces cancel out or have no area gets an upward normal, as normalizing zero
    // would give no number.
    vertex.Normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vec3(0, 1, 0);
  }
  // A mirroring placement turns triangles inside out. Reversing the whole list turns each one
  // back, and keeps the triples together because its length is a multiple of 3.
  if (determinant < 0) std::ranges::reverse(mesh.Indices);
  return mesh;
}

}  // namespace Zendra::Vantorra::Platform
