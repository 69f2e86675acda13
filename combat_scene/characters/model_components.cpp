/*
 * Holds small, independent components that adjust a model on waking, on entering a state or every
 * frame.
 */
#include "combat_scene/characters/model_components.h"

#include "foundation/core/application.h"
#include "platform/assets/register_type.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {

namespace {

constexpr const char* RandomNumber = "RandomNumber";
constexpr int LongestWait = 5;

}  // namespace

REGISTER_TYPE(CharacterHornView);
REGISTER_TYPE(SetRandomCycleOffset);
REGISTER_TYPE(SetRandomNumberOnAnimator);
REGISTER_TYPE(MeshTransfer);
REGISTER_TYPE(ToggleStaticAtRuntime);

void CharacterHornView::OnWake() { _hornSceneObject->SetActive(!ApplicationSettings::Current().IsVantorraEdition()); }

void SetRandomCycleOffset::OnEnter(AnimationController& controller) {
  controller.SetFloat("RandomCycleOffset", RandomRange(0, 1));
}

void SetRandomNumberOnAnimator::OnStart() {
  _animators = Owner().GetComponentsInChildren<AnimationController>();
  // Filtered once at the start, so `OnUpdate` need not ask again; controllers added later are not
  // picked up.
  std::erase_if(_animators, [](const auto& animator) { return !animator->HasParameter(RandomNumber); });
}

void SetRandomNumberOnAnimator::OnUpdate() {
  // With 2 frames to wait, two updates return here and the third draws; the count is then set anew
  // below.
  if (_framesToWait-- > 0) return;
  for (const auto& animator : _animators) {
    if (animator && animator->Owner().IsActiveInHierarchy()) animator->SetFloat(RandomNumber, RandomRange(0, 1));
  }
  _framesToWait = RandomInt(0, LongestWait + 1);
}

void MeshTransfer::OnUpdate() {
  if (!_from) return;
  // Baked once for all receivers. `baked` must outlive the loop because `shape` refers into it.
  const auto baked = _from->BakePose();
  const auto& shape = baked->Contents().Vertices;
  for (const auto& renderer : _to) {
    if (!renderer) continue;
    auto& vertices = renderer->OwnMesh().Edit().Vertices;
    // The smaller count limits the copy: with 100 and 80 vertices, the first 80 move. Only
    // positions are written.
    for (std::size_t i = 0; i < std::min(vertices.size(), shape.size()); ++i) vertices[i].Position = shape[i].Position;
  }
}

void ToggleStaticAtRuntime::OnWake() { Owner().SetStatic(_shouldBeStatic); }

}  // namespace Zendra::Vantorra::Game
