/*
 * Lets timeline clips drive projectiles, beams, materials and transforms. For each kind of clip,
 * Prepare() looks up the scene objects through the timeline's director and stores them in the
 * behaviour, and OnClipFrame() then writes the clip's values to them. A behaviour that lacks an
 * object it needs does nothing on its frames, so Prepare() has to come first.
 */
#include "combat_scene/effects/effect_clips.h"

#include "combat_scene/characters/character_view.h"
#include "combat_scene/effects/instantiatable_effect.h"
#include "combat_scene/timelines/clips/character_clips.h"
#include "foundation/ui/controls/material_properties.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/renderers/line_renderer.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(ProjectileControlAsset);
REGISTER_TYPE(BeamControlAsset);
REGISTER_TYPE(EffectMaterialAsset);
REGISTER_TYPE(EffectTransformationAsset);
REGISTER_TYPE(MaterialPropertiesAsset);

void ProjectileControlBehaviour::OnClipFrame(const ClipFrame&) {
  if (!Projectile) return;
  Projectile->UpdateLerping(Lerp, ExtraOffset, SnapFrom, SnapTo);
  Projectile->UpdateDamage(TriggerDamage);
}

void ProjectileControlAsset::Prepare(ProjectileControlBehaviour& control, TimelineDirector& director) const {
  // Taken from the director's own object, whereas the other clips resolve references.
  control.Projectile = director.Owner().GetComponent<ProjectileEffect>();
}

void BeamControlBehaviour::OnClipFrame(const ClipFrame&) {
  if (!Beam || !Target || !BeamSource) return;
  // Read on every frame, so the beam follows a moving target.
  const Vec3 hit = Target->ParticleHitPosition()->Position();
  // 0 puts a point at the source and 1 at the hit. With the source at x = 0, the hit at x = 8,
  // LerpBack 0.25 and LerpFront 0.75, the beam spans x = 2 to x = 6.
  const Vec3 front = Lerp(BeamSource->Position(), hit, LerpFront);
  const Vec3 back = Lerp(BeamSource->Position(), hit, LerpBack);
  Beam->SetEnds(back, front);
  // The end object is optional; the beam is drawn without it.
  if (!BeamEnd) return;
  BeamEnd->SetPosition(front);
  BeamEnd->LookAt(back);
}

void BeamControlAsset::Prepare(BeamControlBehaviour& control, TimelineDirector& director) const {
  control.Beam = director.Resolve(_beam).As<LineRenderer>();
  control.BeamSource = director.Resolve(_beamSource).Node();
  control.BeamEnd = director.Resolve(_beamEndObject).Node();
  const auto view = CharacterOf(director);
  if (!view) return;
  // Only the first target is used. With no view or no targets Target is left alone, and nothing is
  // drawn while it is null.
  if (const auto targets = view->ResultTargets(); !targets.empty()) control.Target = targets.front();
}

void EffectMaterialBehaviour::OnClipFrame(const ClipFrame&) {
  // Static, so the ids are made from the names once and not on every frame.
  static const PropertyId FadeId("_Fade"), TimingId("_Timing"), ShiftId("_Shift");
  if (!AffectedRenderer) return;
  Material& material = AffectedRenderer->OwnMaterial();
  material.SetFloat(FadeId, Fade);
  material.SetFloat(TimingId, Timing);
  material.SetFloat(ShiftId, Shift);
}

void EffectMaterialAsset::Prepare(EffectMaterialBehaviour& material, TimelineDirector& director) const {
  material.AffectedRenderer = director.Resolve(_renderer).As<Renderer>();
}

void EffectTransformationBehaviour::OnClipFrame(const ClipFrame&) {
  if (!Target) return;
  Target->SetActive(Active);
  // The pose is written even while Active is false.
  Target->SetLocalPosition(Position);
  Target->SetLocalEuler(Rotation);
  Target->SetLocalScale(Scale);
}

void EffectTransformationAsset::Prepare(EffectTransformationBehaviour& transformation,
                                        TimelineDirector& director) const {
  transformation.Target = director.Resolve(_target).Node();
}

void MaterialPropertiesBehaviour::OnClipFrame(const ClipFrame&) {
  if (Properties) Properties->SetValue(Value);
}

void MaterialPropertiesAsset::Prepare(MaterialPropertiesBehaviour& properties, TimelineDirector& director) const {
  properties.Properties = director.Resolve(_materialProperties).As<MaterialProperties>();
}

}  // namespace Zendra::Vantorra::Game
