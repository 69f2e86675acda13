#pragma once

#include <memory>

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Game::DevTools {

/// Gives the mesh renderer on its object a flat ring, or a full disc.
class ProceduralDiscMesh : public Component {
 public:
  /// Moves the vertices: the inner ring's first, then the outer one's.
  void SetVertices(float radius, bool full);

 protected:
  virtual void Generate();

  Ref<MeshRenderer> _renderer;

 private:
  void OnWake() override { Generate(); }
  void SetTriangles();

  float _outerRadius = 1;
  float _width = 0.2f;
  int _segments = 48;
  std::shared_ptr<Mesh> _mesh;

  BOOST_DESCRIBE_CLASS(ProceduralDiscMesh, (Component), (), (), (_outerRadius, _width, _segments))
};

/// Marks a slot on the floor, and lets it be picked while it is empty.
class TestRoomDisc final : public ProceduralDiscMesh {
 public:
  void SetSelected(bool selected);

  Event<> OnClicked;

 private:
  void Generate() override;

  std::shared_ptr<Material> _selectedMaterial;
  std::shared_ptr<Material> _unselectedMaterial;
  Subscription _presses;

  BOOST_DESCRIBE_CLASS(TestRoomDisc, (ProceduralDiscMesh), (), (), (_selectedMaterial, _unselectedMaterial))
};

}  // namespace Zendra::Vantorra::Game::DevTools
