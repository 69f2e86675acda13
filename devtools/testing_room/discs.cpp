/*
 * Builds a flat ring mesh on waking and gives it to the object's renderer; a slot's disc adds a
 * material for its selection and passes presses on. The mesh exists before its vertices and
 * triangles are set, and the renderer is found before a material is chosen.
 */
#include "devtools/testing_room/discs.h"

#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/capsule_collider.h"
#include "platform/graphics/meshes/mesh.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game::DevTools {

REGISTER_TYPE(ProceduralDiscMesh);
REGISTER_TYPE(TestRoomDisc);

void ProceduralDiscMesh::Generate() {
  _mesh = std::make_shared<Mesh>();
  _mesh->SetAssetName("Procedural Circle");
  SetVertices(_outerRadius, false);
  SetTriangles();
  _renderer = Owner().GetComponent<MeshRenderer>();
  _renderer->SetSharedMesh(_mesh);
}

void ProceduralDiscMesh::SetVertices(float radius, bool full) {
  auto& vertices = _mesh->Edit().Vertices;
  vertices.clear();
  // A full disc collapses the inner ring onto the centre and keeps the vertex count, so the
  // indices fit both shapes.
  for (const float ringRadius : {full ? 0 : radius - _width, radius}) {
    // Goes one past the last segment, so vertex 48 repeats the place of vertex 0 and closes the
    // ring.
    for (int k = 0; k <= _segments; ++k) {
      const float degrees = 360 * static_cast<float>(k) / static_cast<float>(_segments);
      vertices.push_back({.Position = AngleAxis(degrees, AxisUp) * AxisForward * ringRadius, .Normal = AxisUp});
    }
  }
}

void ProceduralDiscMesh::SetTriangles() {
  auto& indices = _mesh->Edit().Indices;
  const auto segments = static_cast<std::uint32_t>(_segments);
  for (std::uint32_t j = 1; j <= segments; ++j) {
    // Outer vertices start at segments + 1: with 48 segments, j = 1 gives 0, 49, 1 and 1, 49, 50.
    indices.insert(indices.end(), {j - 1, j + segments, j, j, j + segments, j + segments + 1});
  }
}

void TestRoomDisc::Generate() {
  ProceduralDiscMesh::Generate();
  SetSelected(false);
  _presses = Owner().GetComponent<CapsuleCollider>()->Pressed.Subscribe([this] { OnClicked(); });
}

void TestRoomDisc::SetSelected(bool selected) {
  _renderer->SetSharedMaterial(selected ? _selectedMaterial : _unselectedMaterial);
}

}  // namespace Zendra::Vantorra::Game::DevTools
