#include "combat_screen/cards/card_character_pose.h"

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

REGISTER_TYPE(MeshBaker);
REGISTER_TYPE(CardCharacterPose);

void MeshBaker::Bake() {
  BakePart(*_skinnedBody, _staticBody);
  BakePart(*_skinnedWeapon, _staticWeapon);
  // At once, since the pose may be copied in this very frame.
  _rig->DestroyNow();
}

std::vector<Ref<Renderer>> MeshBaker::GetRenderers() const {
  return {_staticBody.MeshRenderer, _staticWeapon.MeshRenderer};
}

void CardCharacterPose::Templateify() {
  _meshBaker->Bake();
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
