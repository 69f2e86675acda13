/*
 * Declares timeline clips that fly projectiles, stretch beams, and change materials, material
 * properties and object poses. A clip comes as a pair: the asset holds the names of the scene
 * objects it needs, if any, and the behaviour holds live references and the current values.
 * Prepare receives the director that can turn names into objects, so it has to come before
 * OnClipFrame, which works on those references. The values are listed in a behaviour's descriptor,
 * the references are not.
 */
#pragma once

#include "foundation/namespaces.h"
#include "platform/timeline/binding.h"
#include "platform/timeline/clip.h"

namespace Zendra::Vantorra::Platform {
class LineRenderer;
class Renderer;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {

class MaterialProperties;
class ProjectileEffect;
class TargetView;

struct ProjectileControlBehaviour : ClipBehaviour {
  void OnClipFrame(const ClipFrame& frame) override;

  Ref<ProjectileEffect> Projectile;
  // A fraction of the way in ProjectileEffect::UpdateLerping. From x = 2 to x = 10, a value of
  // 0.25 gives x = 4, and 1.5 overshoots to x = 14.
  float Lerp = 0;
  // Added after the interpolation, so it does not shrink or grow with Lerp.
  Vec3 ExtraOffset{0};
  bool SnapFrom = true;
  bool SnapTo = true;
  // ProjectileEffect::UpdateDamage hits on the change from false to true. Holding it for many
  // frames gives one hit, and it has to drop before it can hit again.
  bool TriggerDamage = false;

  BOOST_DESCRIBE_CLASS(ProjectileControlBehaviour, (), (Lerp, ExtraOffset, SnapFrom, SnapTo, TriggerDamage), (), ())
};

/// On a projectile's own timeline: its flight and its hit.
class ProjectileControlAsset final : public ClipOf<ProjectileControlBehaviour> {
  // Const, so what is found for one play goes into the behaviour and not into the asset.
  void Prepare(ProjectileControlBehaviour& control, TimelineDirector& director) const override;

  BOOST_DESCRIBE_CLASS(ProjectileControlAsset, (ClipAsset), (), (), ())
};

struct BeamControlBehaviour : ClipBehaviour {
  void OnClipFrame(const ClipFrame& frame) override;

  Ref<LineRenderer> Beam;
  Ref<SceneObject> BeamSource, BeamEnd;
  Ref<TargetView> Target;
  // Front and back both begin at 0, so they coincide until the clip's values part them.
  float LerpFront = 0;
  float LerpBack = 0;

  BOOST_DESCRIBE_CLASS(BeamControlBehaviour, (), (LerpFront, LerpBack), (), ())
};

/// Stretches a line along the way from its source to the first target. The end object rides on its front.
class BeamControlAsset final : public ClipOf<BeamControlBehaviour> {
  void Prepare(BeamControlBehaviour& control, TimelineDirector& director) const override;

  NamedReference _beam, _beamSource, _beamEndObject;

  BOOST_DESCRIBE_CLASS(BeamControlAsset, (ClipAsset), (), (), (_beam, _beamSource, _beamEndObject))
};

struct EffectMaterialBehaviour : ClipBehaviour {
  void OnClipFrame(const ClipFrame& frame) override;

  Ref<Renderer> AffectedRenderer;
  float Fade = 0;
  float Timing = 0;
  float Shift = 0;

  BOOST_DESCRIBE_CLASS(EffectMaterialBehaviour, (), (Fade, Timing, Shift), (), ())
};

/// Animates "_Fade", "_Timing" and "_Shift" of a renderer's own material.
class EffectMaterialAsset final : public ClipOf<EffectMaterialBehaviour> {
  void Prepare(EffectMaterialBehaviour& material, TimelineDirector& director) const override;

  NamedReference _renderer;

  BOOST_DESCRIBE_CLASS(EffectMaterialAsset, (ClipAsset), (), (), (_renderer))
};

struct EffectTransformationBehaviour : ClipBehaviour {
  void OnClipFrame(const ClipFrame& frame) override;

  Ref<SceneObject> Target;
  bool Active = true;
  Vec3 Position{0};
  Vec3 Rotation{0};
  // One, not zero like the vectors above, since the whole pose is written: a clip that leaves it
  // alone gives the object its unscaled size, even if it was scaled before.
  Vec3 Scale{1};

  BOOST_DESCRIBE_CLASS(EffectTransformationBehaviour, (), (Active, Position, Rotation, Scale), (), ())
};

/// Sets an object's activity and its whole local pose.
class EffectTransformationAsset final : public ClipOf<EffectTransformationBehaviour> {
  void Prepare(EffectTransformationBehaviour& transformation, TimelineDirector& director) const override;

  NamedReference _target;

  BOOST_DESCRIBE_CLASS(EffectTransformationAsset, (ClipAsset), (), (), (_target))
};

struct MaterialPropertiesBehaviour : ClipBehaviour {
  void OnClipFrame(const ClipFrame& frame) override;

  Ref<MaterialProperties> Properties;
  float Value = 0;

  BOOST_DESCRIBE_CLASS(MaterialPropertiesBehaviour, (), (Value), (), ())
};

class MaterialPropertiesAsset final : public ClipOf<MaterialPropertiesBehaviour> {
  void Prepare(MaterialPropertiesBehaviour& properties, TimelineDirector& director) const override;

  NamedReference _materialProperties;

  BOOST_DESCRIBE_CLASS(MaterialPropertiesAsset, (ClipAsset), (), (), (_materialProperties))
};

}  // namespace Zendra::Vantorra::Game
