#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "platform/core/math.h"
#include "platform/graphics/meshes/mesh.h"

namespace Zendra::Vantorra::Platform {

BOOST_DEFINE_ENUM_CLASS(SolidShape, Ball, Box, Drum, Cone, Ring, Dome, Lathe, Disc, Quad)

inline bool IsFlat(SolidShape shape) { return shape == SolidShape::Disc || shape == SolidShape::Quad; }

/// The size of a rounded solid, and the options of its shape, which docs/graphics.md describes.
struct SolidForm {
  Vec3 HalfSize{1};
  float Roundness = 0.3f;
  float Taper = 1;
  float Bend = 0;
  int Sides = 0;
  float Tube = 0.16f;
  float Arc = 360;
  float Hole = 0;
  std::vector<Vec2> Profile;
};
BOOST_DESCRIBE_STRUCT(SolidForm, (), (HalfSize, Roundness, Taper, Bend, Sides, Tube, Arc, Hole, Profile))

/// A solid's surface, moved by `placement`, with smooth normals. A vertex's v runs from the bottom to the top, and on a
/// disc from the middle to the rim.
MeshData Tessellate(SolidShape shape, const SolidForm& form, const Mat4& placement, float detail);

}  // namespace Zendra::Vantorra::Platform
