#include "combat_screen/cards/card_character_pose.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "combat_screen/cards/shader_ids.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/meshes/model.h"
#include "platform/graphics/renderers/mesh_renderer.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

constexpr int CharacterQueue = 3000;
// A card shows its hero a few dozen pixels tall, and seven cards at once, so the battle's detail would cost more
// triangles than the whole stage.
constexpr float CardDetail = 0.5f;

std::shared_ptr<Mesh> BakeCoarsePose(SkinnedMeshRenderer& skinned) {
  const std::shared_ptr<Mesh> full = skinned.SharedMesh();
  if (!full || !full->Source()) return skinned.BakePose();
  skinned.SetSharedMesh(std::make_shared<Mesh>(full->Source()->Build(CardDetail)));
  auto baked = skinned.BakePose();
  skinned.SetSharedMesh(full);
  return baked;
}

void BakePart(SkinnedMeshRenderer& skinned, const StaticPart& part) {
  MeshRenderer& baked = *part.MeshRenderer;
  baked.SetSharedMesh(BakeCoarsePose(skinned));
  baked.SetSharedMaterials(skinned.SharedMaterials());
  baked.OwnMaterial().SetShader(ShaderIDs::CharacterCard());
  baked.OwnMaterial().SetQueue(CharacterQueue);
}

}  // namespace

void DropHiddenFaces(MeshData& mesh, const Mat4& toFigure, float widestView) {
  // A face is seen from some way within the cone when its normal lies less than a right angle and the cone's width
  // from the cone's axis. Just within that, give or take the rounding, it may still cover a pixel seen edge on.
  const float leastFacing = -std::sin(glm::radians(widestView)) - 1e-3f;
  const bool isMirrored = glm::determinant(glm::mat3(toFigure)) < 0;
  std::vector<bool> isOutline(mesh.Indices.size() / 3);
  for (const IndexRange& range : mesh.Outlines) {
    std::fill_n(isOutline.begin() + range.First / 3, range.Count / 3, true);
  }
  // An outline is drawn where its vertices are pushed out to.
  std::array<std::vector<Vec3>, 2> placed;
  for (const MeshVertex& vertex : mesh.Vertices) {
    for (const int outline : {0, 1}) {
      const float push = outline * vertex.Outline / 255.0f * MeshVertex::WidestOutline;
      placed[outline].push_back(Vec3(toFigure * Vec4(vertex.Position + vertex.Normal * push, 1)));
    }
  }
  const auto isSeen = [&](std::size_t triangle) {
    const std::uint32_t* corners = &mesh.Indices[triangle * 3];
    const auto& at = placed[isOutline[triangle]];
    const Vec3 normal = glm::cross(at[corners[1]] - at[corners[0]], at[corners[2]] - at[corners[0]]);
    const float length = glm::length(normal);
    return length > 0 && (isMirrored ? -normal.z : normal.z) > leastFacing * length;
  };

  // What is kept before each triangle places the sections and the outlines anew.
  std::vector<std::size_t> keptBefore{0};
  std::vector<std::uint32_t> indices;
  constexpr std::uint32_t Unused = UINT32_MAX;
  std::vector<std::uint32_t> moved(mesh.Vertices.size(), Unused);
  std::vector<MeshVertex> vertices;
  for (std::size_t triangle = 0; triangle < isOutline.size(); ++triangle) {
    if (isSeen(triangle)) {
      for (int i = 0; i < 3; ++i) {
        std::uint32_t& to = moved[mesh.Indices[triangle * 3 + i]];
        if (to == Unused) {
          to = static_cast<std::uint32_t>(vertices.size());
          vertices.push_back(mesh.Vertices[mesh.Indices[triangle * 3 + i]]);
        }
        indices.push_back(to);
      }
    }
    keptBefore.push_back(indices.size());
  }
  for (std::vector<IndexRange>* ranges : {&mesh.Sections, &mesh.Outlines}) {
    for (IndexRange& range : *ranges) {
      const std::size_t first = keptBefore[range.First / 3];
      range = {first, keptBefore[(range.First + range.Count) / 3] - first};
    }
  }
  mesh.Indices = std::move(indices);
  mesh.Vertices = std::move(vertices);
}

REGISTER_TYPE(MeshBaker);
REGISTER_TYPE(CardCharacterPose);

void MeshBaker::Bake() {
  BakePart(*_skinnedBody, _staticBody);
  BakePart(*_skinnedWeapon, _staticWeapon);
  // At once, since the pose may be copied in this very frame.
  _rig->DestroyNow();
}

void MeshBaker::DropHiddenFaces(float widestView) {
  for (const StaticPart& part : {_staticBody, _staticWeapon}) {
    MeshRenderer& baked = *part.MeshRenderer;
    const Mat4 toFigure = glm::inverse(Owner().WorldMatrix()) * baked.Owner().WorldMatrix();
    Combats::DropHiddenFaces(baked.SharedMesh()->Edit(), toFigure, widestView);
  }
}

std::vector<Ref<Renderer>> MeshBaker::GetRenderers() const {
  return {_staticBody.MeshRenderer, _staticWeapon.MeshRenderer};
}

void CardCharacterPose::Templateify() {
  _meshBaker->Bake();
  if (_widestView) _meshBaker->DropHiddenFaces(*_widestView);
  _renderers = _meshBaker->GetRenderers();
  ChangeSortingLayer(CardSortingLayer);
}

void CardCharacterPose::ChangeSortingLayer(const std::string& layer) {
  for (const auto& renderer : Owner().GetComponentsInChildren<Renderer>(Among::All)) renderer->SetSortingLayer(layer);
}

void CardCharacterPose::SetColor(CharacterColor color) {
  for (const auto& renderer : _renderers) {
    for (const auto& material : renderer->OwnMaterials()) material->SetInt(ShaderIDs::Element, static_cast<int>(color));
  }
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
