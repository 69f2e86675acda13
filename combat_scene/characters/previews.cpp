#include "combat_scene/characters/previews.h"

#include "combat_scene/characters/character_view.h"
#include "platform/assets/assets.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/renderers/mesh_renderer.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(PreviewCharacterView);
REGISTER_TYPE(MultiTargetPreview);
REGISTER_TYPE(DummyCharacter);

void PreviewCharacterView::Setup(float radius, int height) {
  _data = {};
  _data.SetValues(radius, static_cast<float>(height));
}

void MultiTargetPreview::Refresh() {
  _character = Owner().GetComponentInParents<CharacterView>();
  HandOverTargets();
  if (_targets.empty()) AddTarget();
}

void MultiTargetPreview::AddTarget() {
  if (!_character || _targets.size() >= MaxPreview) return;
  Ref<SceneObject> object = &Owner();
  // The first target is this object itself; later ones are children placed around it.
  if (!_targets.empty()) {
    object = SceneObject::Create("Preview Target", &Owner());
    object->SetPosition(PositionByAmount(_targets.size()));
  }
  if (!object->GetComponent<TargetView>()) object->AddComponent<PreviewCharacterView>()->Setup(0.5f, 1);
  HandOverTargets();
}

void MultiTargetPreview::RemoveTarget() {
  HandOverTargets();
  // Destroyed at once so that the search below no longer finds it. The last remaining target is
  // kept.
  if (_targets.size() > 1) _targets.back()->Owner().DestroyNow();
  HandOverTargets();
}

Vec3 MultiTargetPreview::PositionByAmount(std::size_t amount) const {
  constexpr Vec3 Directions[] = {{0, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, -1}};
  // With a width of 4, amount 1 lies 2 to the negative x side and amount 2 as far to the other.
  // Amounts past the table fall back to the centre.
  return Owner().Position() + Directions[amount < std::size(Directions) ? amount : 0] * (_width / 2);
}

void MultiTargetPreview::HandOverTargets() {
  _targets = Owner().GetComponentsInChildren<TargetView>();
  if (_character) _character->SetTargets(_targets);
}

void DummyCharacter::OnStart() {
  if (!_mesh || !_showInPlayMode) return;
  const auto renderer = Owner().AddComponent<MeshRenderer>();
  renderer->SetSharedMesh(_mesh);
  renderer->SetSharedMaterial(LoadAsset<Material>("Materials/Translucent"));
  renderer->Overrides().SetColor("_Color", _color);
}

}  // namespace Zendra::Vantorra::Game
