#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/graphics/meshes/mesh.h"
#include "platform/graphics/renderers/renderer.h"

namespace Zendra::Vantorra::Platform {

/// Draws a mesh where its object is.
class MeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  /// At the first call the mesh is replaced by a copy, or an empty one, that only this renderer has.
  Mesh& OwnMesh();

  Bounds WorldBounds() override;
  std::optional<Shape> StillShape() override;
  void Draw(DrawContext& context, std::size_t section) override;

 protected:
  void DrawMesh(DrawContext& context, std::size_t section, const Mat4& toWorld, std::span<const Mat4> joints);

 private:
  std::shared_ptr<Mesh> _mesh;

  bool _ownsMesh = false;

  BOOST_DESCRIBE_CLASS(MeshRenderer, (Renderer), (), (), (_mesh))
};

/// Draws a mesh whose solids follow joints: the objects below the skeleton that have the joints' names.
class SkinnedMeshRenderer final : public MeshRenderer {
 public:
  /// The mesh as it is posed now, in the space of this renderer's object, without joints.
  std::shared_ptr<Mesh> BakePose();

  Bounds WorldBounds() override;
  std::optional<Shape> StillShape() override { return std::nullopt; }
  void Draw(DrawContext& context, std::size_t section) override;

 private:
  void OnLoaded() override;
  SceneObject& Skeleton() const;
  /// The object of each of the mesh's joints.
  const std::vector<Ref<SceneObject>>& Bones();
  /// For each joint, from the mesh's space to the skeleton's.
  std::vector<Mat4> Pose();

  /// By default the parent of this renderer's object.
  Ref<SceneObject> _skeleton;

  std::vector<Ref<SceneObject>> _bones;
  std::weak_ptr<Mesh> _bonesOf;

  BOOST_DESCRIBE_CLASS(SkinnedMeshRenderer, (MeshRenderer), (), (), (_skeleton))
};

}  // namespace Zendra::Vantorra::Platform
