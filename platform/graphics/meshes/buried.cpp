#include "platform/graphics/meshes/buried.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace Zendra::Vantorra::Platform {
namespace {

/// How far, as a share of its size, a vertex of a convex solid may stand before one of its faces: the rounding of the
/// tessellation's floats. A dome's flat bottom, which dips by 2 %, is not convex by this.
constexpr float Rounding = 1e-5f;
/// How far within a solid, as a share of its size, a corner must lie to count as inside it: far enough that no depth
/// test could take the corner for a point of the solid's own surface.
constexpr float Margin = 1e-3f;
/// Covers that one solid's triangles are tested against, by the bits of a mask.
constexpr std::size_t MostCovers = 64;

/// A solid as the intersection of its faces' half-spaces, each facing away from its middle: where the solid is convex,
/// a point inside lies behind every plane.
struct Cover {
  const MeshData* Piece = nullptr;
  Bounds Box;
  /// Each plane's normal, by its axes, and its distance from the origin, in rows that the processor takes `Lanes` at a
  /// time; planes that every point stands behind fill the last.
  std::array<std::vector<float>, 4> Planes;
  std::size_t PlaneCount = 0;
  float Rounding = 0;
  float Margin = 0;
  /// Whether the solid is closed and convex as tessellated, once that has been asked; false at once for one whose
  /// middle lies on a face, as a flat one's does.
  std::optional<bool> IsProven;

  static constexpr std::size_t Lanes = 8;

  void Add(Vec4 plane) {
    for (int axis = 0; axis < 4; ++axis) Planes[axis].push_back(plane[axis]);
  }
  void Fill() {
    while (Planes[0].size() % Lanes != 0) Add({0, 0, 0, std::numeric_limits<float>::max()});
  }
  /// How far the point stands before the plane that it stands furthest before.
  float Beyond(Vec3 point) const {
    std::array<float, Lanes> most;
    most.fill(std::numeric_limits<float>::lowest());
    for (std::size_t first = 0; first < Planes[0].size(); first += Lanes) {
      for (std::size_t lane = 0; lane < Lanes; ++lane) {
        const std::size_t i = first + lane;
        const float beyond = Planes[0][i] * point.x + Planes[1][i] * point.y + Planes[2][i] * point.z - Planes[3][i];
        most[lane] = std::max(most[lane], beyond);
      }
    }
    return *std::ranges::max_element(most);
  }
  bool Holds(Vec3 point) const {
    if (glm::any(glm::lessThan(point, Box.Min)) || glm::any(glm::greaterThan(point, Box.Max))) return false;
    return Beyond(point) < -Margin;
  }
};

bool Overlap(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(a.Min, b.Max)) && glm::all(glm::lessThanEqual(b.Min, a.Max));
}

/// Every edge of a closed surface is run once each way, by the triangles on its two sides.
bool IsClosed(const MeshData& piece) {
  // By the edge's ends, the lower first, and then by its way.
  std::vector<std::uint64_t> edges;
  edges.reserve(piece.Indices.size());
  for (std::size_t i = 0; i + 2 < piece.Indices.size(); i += 3) {
    for (int corner = 0; corner < 3; ++corner) {
      const std::uint64_t from = piece.Indices[i + corner], to = piece.Indices[i + (corner + 1) % 3];
      edges.push_back((std::min(from, to) << 32 | std::max(from, to)) << 1 | (from < to));
    }
  }
  std::ranges::sort(edges);
  for (std::size_t i = 0; i < edges.size(); i += 2) {
    if (i + 1 == edges.size() || edges[i] >> 1 != edges[i + 1] >> 1 || edges[i] == edges[i + 1]) return false;
    if (i + 2 < edges.size() && edges[i + 2] >> 1 == edges[i] >> 1) return false;
  }
  return true;
}

Cover CoverOf(const MeshData& piece) {
  Cover cover{.Piece = &piece};
  Vec3 middle(0);
  for (const MeshVertex& vertex : piece.Vertices) {
    cover.Box.Include(vertex.Position);
    middle += vertex.Position;
  }
  middle /= static_cast<float>(std::max<std::size_t>(piece.Vertices.size(), 1));
  const float size = glm::length(cover.Box.Size());
  cover.Rounding = Rounding * size;
  cover.Margin = Margin * size;
  Vec4 last(0);
  for (std::size_t i = 0; i + 2 < piece.Indices.size(); i += 3) {
    const auto corner = [&](int n) { return piece.Vertices[piece.Indices[i + n]].Position; };
    Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    const float length = glm::length(normal);
    // A sliver, as where a row of a sweep meets its axis, bounds nothing that its neighbours do not.
    if (length <= cover.Rounding * size) continue;
    normal /= length;
    float distance = glm::dot(normal, corner(0));
    if (std::abs(glm::dot(normal, middle) - distance) <= cover.Rounding) cover.IsProven = false;
    if (glm::dot(normal, middle) > distance) {
      normal = -normal;
      distance = -distance;
    }
    // A sweep's faces are mostly flat quads, whose two triangles give one plane.
    const Vec4 plane(normal, distance);
    if (i > 0 && glm::all(glm::epsilonEqual(plane, last, Vec4(Vec3(1e-6f), cover.Rounding)))) continue;
    last = plane;
    cover.Add(plane);
    ++cover.PlaneCount;
  }
  cover.Fill();
  return cover;
}

/// Closed, and each of its vertices behind each of its faces but for rounding.
bool IsProven(Cover& cover) {
  if (cover.IsProven) return *cover.IsProven;
  const MeshData& piece = *cover.Piece;
  cover.IsProven =
      cover.PlaneCount >= 4 && IsClosed(piece) && std::ranges::all_of(piece.Vertices, [&](const MeshVertex& vertex) {
        return cover.Beyond(vertex.Position) <= cover.Rounding;
      });
  return *cover.IsProven;
}

Vec3 Pushed(const MeshVertex& vertex) {
  return vertex.Position + vertex.Normal * (vertex.Outline / 255.0f * MeshVertex::WidestOutline * MostOutline);
}

/// For each triangle, the covers that hold all three of its corners.
std::vector<std::uint64_t> Held(const MeshData& piece, const std::vector<std::uint64_t>& holders) {
  std::vector<std::uint64_t> held(piece.Indices.size() / 3);
  for (std::size_t triangle = 0; triangle < held.size(); ++triangle) {
    const std::uint32_t* corners = &piece.Indices[triangle * 3];
    held[triangle] = holders[corners[0]] & holders[corners[1]] & holders[corners[2]];
  }
  return held;
}

}  // namespace

std::vector<BuriedTriangles> FindBuried(std::span<const MergedSolid> solids) {
  std::vector<BuriedTriangles> buried(solids.size());
  // Where each solid's vertices lie, and what it reaches with its outline pushed out as far as it goes.
  std::vector<Bounds> boxes(solids.size()), reaches(solids.size());
  for (std::size_t i = 0; i < solids.size(); ++i) {
    for (const MeshVertex& vertex : solids[i].Piece->Vertices) {
      boxes[i].Include(vertex.Position);
      reaches[i].Include(Pushed(vertex));
    }
    reaches[i].Include(boxes[i]);
  }
  // Made when a vertex of another solid first lies within its box, and proven convex only where they would hold a
  // triangle: most solids overlap no other on their joint, and most that do hold none of its triangles.
  std::vector<std::optional<Cover>> covers(solids.size());
  const auto coverOf = [&](std::size_t i) -> Cover& {
    if (!covers[i]) covers[i] = CoverOf(*solids[i].Piece);
    return *covers[i];
  };

  for (std::size_t i = 0; i < solids.size(); ++i) {
    const MergedSolid& solid = solids[i];
    const MeshData& piece = *solid.Piece;
    if (!solid.MayBeLeftOut) continue;
    std::vector<std::size_t> around;
    for (std::size_t other = 0; other < solids.size() && around.size() < MostCovers; ++other) {
      if (other == i || !solids[other].IsOpaque || solids[other].Joint != solid.Joint) continue;
      if (Overlap(reaches[i], boxes[other]) && !(covers[other] && covers[other]->IsProven == false)) {
        around.push_back(other);
      }
    }
    if (around.empty()) continue;

    // By the bits of `around`: the covers that hold each vertex, and those that also hold it pushed out.
    std::vector<std::uint64_t> holding(piece.Vertices.size()), holdingPushed(piece.Vertices.size());
    bool isAnyHeld = false;
    for (std::size_t v = 0; v < piece.Vertices.size(); ++v) {
      const MeshVertex& vertex = piece.Vertices[v];
      const bool isOutlined = vertex.Outline > 0;
      for (std::size_t c = 0; c < around.size(); ++c) {
        const Bounds& box = boxes[around[c]];
        if (glm::any(glm::lessThan(vertex.Position, box.Min)) || glm::any(glm::greaterThan(vertex.Position, box.Max))) {
          continue;
        }
        const Cover& cover = coverOf(around[c]);
        if (!cover.Holds(vertex.Position)) continue;
        holding[v] |= std::uint64_t{1} << c;
        if (isOutlined && cover.Holds(Pushed(vertex))) holdingPushed[v] |= std::uint64_t{1} << c;
      }
      isAnyHeld |= holding[v] != 0;
    }
    if (!isAnyHeld) continue;
    const std::vector<std::uint64_t> body = Held(piece, holding), outline = Held(piece, holdingPushed);
    std::uint64_t holders = 0;
    for (const std::uint64_t held : body) holders |= held;
    std::uint64_t proven = 0;
    for (std::size_t c = 0; c < around.size(); ++c) {
      if ((holders >> c & 1) && IsProven(coverOf(around[c]))) proven |= std::uint64_t{1} << c;
    }
    if (proven == 0) continue;
    buried[i].Body.resize(body.size());
    buried[i].Outline.resize(body.size());
    for (std::size_t triangle = 0; triangle < body.size(); ++triangle) {
      buried[i].Body[triangle] = (body[triangle] & proven) != 0;
      buried[i].Outline[triangle] = (outline[triangle] & proven) != 0;
    }
  }
  return buried;
}

}  // namespace Zendra::Vantorra::Platform
