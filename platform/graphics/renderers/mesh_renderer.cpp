/*
 * Draws meshes, either rigidly at their object or posed by a skeleton of objects. The rigid
 * renderer hands the mesh, its material and its world matrix to the draw context. The skinned one
 * pairs each joint with an object by name, works out the joints' matrices in the skeleton's space,
 * and draws with the skeleton's world matrix on top. It can also bake the present pose into an
 * ordinary mesh.
 */
#include "platform/graphics/renderers/mesh_renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/assets/register_type.h"
#include "platform/graphics/draw_context.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(MeshRenderer);
REGISTER_TYPE(SkinnedMeshRenderer);

namespace {

/// Goes through the local poses where it can: far from the origin, world matrices are too coarse for a steady figure.
Mat4 MatrixWithin(const SceneObject& object, const SceneObject& ancestor) {
  Mat4 matrix(1);
  for (const SceneObject* node = &object; node != &ancestor; node = node->Parent().Get()) {
    // The walk passed the root without meeting the ancestor, so the two are not in one line and
    // only their world matrices can relate them.
    if (!node) return glm::inverse(ancestor.WorldMatrix()) * object.WorldMatrix();
    // Each parent goes on the left, so a point is moved by the object's own pose first and by the
    // highest one last.
    matrix = ComposeMatrix(node->LocalPosition(), node->LocalRotation(), node->LocalScale()) * matrix;
  }
  return matrix;
}

}  // namespace

void MeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  _mesh = std::move(mesh);
  // The new mesh may belong to others too, so the next `OwnMesh` has to copy again.
  _ownsMesh = false;
}

Mesh& MeshRenderer::OwnMesh() {
  // The flag is set by the same step that tests it, so later calls return the copy made at the
  // first.
  if (!std::exchange(_ownsMesh, true)) _mesh = _mesh ? _mesh->Copy() : std::make_shared<Mesh>();
  return *_mesh;
}

Bounds MeshRenderer::WorldBounds() {
  return _mesh ? _mesh->LocalBounds().Transformed(Owner().WorldMatrix()) : Bounds();
}

std::optional<Renderer::Shape> MeshRenderer::StillShape() {
  if (!_mesh) return std::nullopt;
  // The address stays the same when a mesh is edited in place, so its revision goes along with it.
  return Shape{Owner().WorldMatrix(), _mesh.get(), _mesh->Revision()};
}

void MeshRenderer::Draw(DrawContext& context, std::size_t section) {
  DrawMesh(context, section, Owner().WorldMatrix(), {});
}

void MeshRenderer::DrawMesh(DrawContext& context, std::size_t section, const Mat4& toWorld,
                            std::span<const Mat4> joints) {
  // The buffer and the section must both come from the mesh chosen for this size, since a
  // section's range belongs to its own buffer.
  const Mesh& mesh = _mesh->AtSize(context.PixelsPerUnit(toWorld));
  context.Draw(mesh.Buffer(), mesh.Section(section), *SharedMaterials()[section], toWorld, &Overrides(), joints);
}

// Finds the bones at loading, so that a misspelt joint fails the content with its name rather than
// showing as a limb that does not move.
void SkinnedMeshRenderer::OnLoaded() {
  if (!SharedMesh()) return;
  for (std::size_t i = 0; i < Bones().size(); ++i) {
    if (Bones()[i]) continue;
    throw ContentException(
        fmt::format("{}: the skeleton has no joint \"{}\"", Owner().Path(), SharedMesh()->Joints()[i].Name));
  }
}

// The skeleton that was set comes first, then the parent, then the object itself if it has no
// parent.
SceneObject& SkinnedMeshRenderer::Skeleton() const {
  if (_skeleton) return *_skeleton;
  return Owner().Parent() ? *Owner().Parent() : Owner();
}

const std::vector<Ref<SceneObject>>& SkinnedMeshRenderer::Bones() {
  // The search by name runs again only when the mesh has changed. The weak pointer does not keep
  // the old mesh alive, and a new one at the same address is not taken for it.
  if (_bonesOf.lock() != SharedMesh()) {
    _bonesOf = SharedMesh();
    _bones.clear();
    for (const MeshJoint& joint : SharedMesh()->Joints()) {
      // A joint without a name stands for the skeleton itself.
      _bones.push_back(joint.Name.empty() ? &Skeleton() : Skeleton().Find(joint.Name));
    }
  }
  return _bones;
}

std::vector<Mat4> SkinnedMeshRenderer::Pose() {
  const auto& bones = Bones();
  const auto& joints = SharedMesh()->Joints();
  const SceneObject& skeleton = Skeleton();
  // A joint whose object is gone keeps the identity, which leaves its vertices where the mesh has
  // them.
  std::vector<Mat4> pose(bones.size(), Mat4(1));
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i]) pose[i] = MatrixWithin(*bones[i], skeleton) * joints.at(i).ToJoint;
  }
  return pose;
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::BakePose() {
  if (!SharedMesh()) return std::make_shared<Mesh>();
  // Leads from the skeleton's space to that of this renderer's object, as the pose ends in the
  // skeleton's.
  const Mat4 toOwner = glm::inverse(MatrixWithin(Owner(), Skeleton()));
  std::vector<Mat4> pose = Pose();
  // A mesh without joints still has vertices that name joint 0, which needs a matrix to look up.
  if (pose.empty()) pose.emplace_back(1);
  std::vector<glm::mat3> forNormals;
  for (Mat4& matrix : pose) {
    matrix = toOwner * matrix;
    forNormals.push_back(glm::transpose(glm::inverse(glm::mat3(matrix))));
  }

  MeshData data = SharedMesh()->Contents();
  data.Joints.clear();
  for (MeshVertex& vertex : data.Vertices) {
    // Taken and cleared in one step: the baked mesh has no joints, so each vertex must be back at
    // 0.
    const std::size_t joint = std::exchange(vertex.Joint, 0);
    // `at` throws for a joint beyond the pose, which also covers the plain index on the next line.
    vertex.Position = pose.at(joint) * Vec4(vertex.Position, 1);
    vertex.Normal = Normalized(forNormals[joint] * vertex.Normal);
  }
  if (glm::determinant(toOwner) < 0) {
    // A mirroring matrix turns the triangles inside out; swapping two corners of each turns them
    // back.
    for (std::size_t i = 0; i + 2 < data.Indices.size(); i += 3) std::swap(data.Indices[i], data.Indices[i + 1]);
  }
  return std::make_shared<Mesh>(std::move(data));
}

Bounds SkinnedMeshRenderer::WorldBounds() {
  if (!SharedMesh()) return {};
  const auto& bones = Bones();
  if (bones.empty()) return SharedMesh()->LocalBounds().Transformed(Skeleton().WorldMatrix());
  Bounds bounds;
  for (std::size_t i = 0; i < bones.size(); ++i) {
    // Unites the bounds of each joint's own vertices, which follow the pose without going through
    // the vertices again.
    if (bones[i]) bounds.Include(SharedMesh()->JointBounds(i).Transformed(bones[i]->WorldMatrix()));
  }
  return bounds;
}

void SkinnedMeshRenderer::Draw(DrawContext& context, std::size_t section) {
  // Skipping an empty section also saves working out the pose.
  if (SharedMesh()->Section(section).Count > 0) DrawMesh(context, section, Skeleton().WorldMatrix(), Pose());
}

}  // namespace Zendra::Vantorra::Platform
