#pragma once

#include <span>
#include <vector>

#include "platform/graphics/meshes/mesh.h"

namespace Zendra::Vantorra::Platform {

/// A solid of a model as it is merged, with what decides whether it hides what lies within it.
struct MergedSolid {
  /// Its own vertices and triangles, in the mesh's space.
  const MeshData* Piece;
  int Joint;
  /// Drawn opaque, writing depth, wherever the mesh is drawn: material 0 and a colour of alpha 1.
  bool IsOpaque;
  /// Whether its triangles may be left out: those of material 0, which are drawn with the opaque ones.
  bool MayBeLeftOut;
};

/// For each triangle of a solid, whether it is buried, and for each of its outline's, whether that is; both are empty
/// where none can be.
struct BuriedTriangles {
  std::vector<bool> Body;
  std::vector<bool> Outline;
};

/// The largest `_Outline` that figures are drawn with: a small picture wants more than 1 (`Cast/_Token` has 1.4), and
/// a card's pose is baked with the figure's size in it, so that the outline of a figure of size 0.8 reaches as far as
/// 1.25 would. An outline pushed out further than this might show a triangle that was left out.
inline constexpr float MostOutline = 1.5f;

/// Which triangles of each solid no view from outside the solids can show: those whose corners all lie within another
/// solid on the same joint that is opaque, closed and convex as tessellated, which then lies wholly within it, so that
/// its front faces, drawn opaque and writing depth, hide it from every eye outside it; and likewise the outline's
/// triangles whose corners lie within such a solid both where they stand and pushed out by as much as `MostOutline`
/// pushes them. Wherever a condition cannot be shown, the triangles stay.
std::vector<BuriedTriangles> FindBuried(std::span<const MergedSolid> solids);

}  // namespace Zendra::Vantorra::Platform
