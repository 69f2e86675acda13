/*
 * Gives a target its radius and height from the skinned mesh with the most vertices.
 */
#include "combat_scene/characters/target_view.h"

#include "platform/graphics/renderers/mesh_renderer.h"

namespace Zendra::Vantorra::Game {

void CharacterViewData::SetValues(float radius, float height) {
  Radius = radius;
  Height = height;
}

void CharacterViewData::AutoSetup(TargetView& view) {
  // The defaults are positive, so measuring starts once one of the three has been set to zero or
  // less.
  if (Radius > 0 && Height > 0 && NormalizedSize > 0) return;
  std::shared_ptr<Mesh> largest;
  for (const auto& skin : view.Owner().GetComponentsInChildren<SkinnedMeshRenderer>()) {
    const auto& mesh = skin->SharedMesh();
    if (mesh && (!largest || mesh->VertexCount() >= largest->VertexCount())) largest = mesh;
  }
  if (!largest) return;
  const Vec3 size = largest->LocalBounds().Size();
  NormalizedSize = size == Vec3(0) ? 0 : 1;
  // Bounds of 1 x 2 x 0.8 give radius 0.4 and height 2.
  SetValues(size.z / 2, size.y);
}

}  // namespace Zendra::Vantorra::Game
