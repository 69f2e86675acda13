/*
 * Places a shadow under its model each frame and derives scale and opacity from the model's
 * height, while timeline clips can weaken the shadow or switch it off.
 */
#include "combat_scene/characters/drop_shadow.h"

#include <cmath>

#include "platform/assets/register_type.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Game {

namespace {

constexpr float AboveGround = 0.01f;

}  // namespace

REGISTER_TYPE(DropShadow);
REGISTER_TYPE(ShadowControlAsset);

void DropShadow::OnStart() { _meshHolder = Owner().GetComponent<MeshRenderer>(); }

void DropShadow::OnLateUpdate() {
  if (!_model) return;
  const Vec3 position = _model->Position();
  // With a fade height of 2, a model at y = 0.5 gives 0.75. An influence of 0.5 then softens that
  // to 0.875 before the curve is read.
  const float lift = 1 - InverseLerp(0, _heightFade, position.y);
  if (_affectsScale > 0) Owner().SetLocalScale(Vec3(_baseSize * _scaleCurve.Evaluate(Lerp(1.0f, lift, _affectsScale))));
  if (_affectsOpacity > 0) UpdateMesh(_opacityCurve.Evaluate(Lerp(1.0f, lift, _affectsOpacity)));
  Owner().SetPosition({position.x, AboveGround, position.z});
}

void DropShadow::UpdateMesh(float opacityAffects) {
  const auto alpha = static_cast<std::uint8_t>(std::ceil(Clamp01(_timelineInfluence * opacityAffects) * 255));
  // `_alpha` starts at -1, which no byte equals, so the first call writes the vertices; later ones
  // do so only when the value changes.
  if (!_meshHolder || std::exchange(_alpha, alpha) == alpha) return;
  for (MeshVertex& vertex : _meshHolder->OwnMesh().Edit().Vertices) vertex.Color = {255, 255, 255, alpha};
}

void ShadowControlBehaviour::OnClipFrame(const ClipFrame&) {
  if (!Shadow) return;
  // Must come before the amount is set, because enabling the shadow resets its influence to 1.
  Shadow->Owner().SetActive(ShadowActive);
  if (ShadowActive) Shadow->SetTimelineInfluence(ShadowAmount);
}

void ShadowControlAsset::Prepare(ShadowControlBehaviour& control, TimelineDirector& director) const {
  control.Shadow = director.Owner().GetComponentInChildren<DropShadow>();
}

}  // namespace Zendra::Vantorra::Game
