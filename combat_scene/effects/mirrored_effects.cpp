/*
 * Adapts particle emitters to a mirrored side. An emitter with a rule on its object is turned by
 * that rule alone, the others by the heading computed from their forward vector.
 */
#include "combat_scene/effects/mirrored_effects.h"

#include <cmath>

#include "platform/assets/register_type.h"
#include "platform/particles/particle_emitter.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(RotateEffectWhenMirrored);

void RotateEffectWhenMirrored::Rotate() {
  if (_rotationMethod == RotationMethod::Rotate180AlongY) {
    // Relative to the present rotation, so a second call turns it back, while the flip below stays
    // on.
    Owner().SetLocalRotation(Owner().LocalRotation() * AngleAxis(180, AxisUp));
  }
  if (const auto particles = Owner().GetComponent<ParticleEmitter>(); particles && _flipX) particles->SetFlipX(true);
}

void MirrorParticles(SceneObject& root) {
  for (const auto& particles : root.GetComponentsInChildren<ParticleEmitter>(Among::All)) {
    SceneObject& object = particles->Owner();
    if (const auto rule = object.GetComponent<RotateEffectWhenMirrored>()) {
      // The rule replaces the general turn even when its method is None, which is how content
      // keeps an emitter unturned.
      rule->Rotate();
      continue;
    }
    const Vec3 forward = object.Forward();
    // One that points straight up or down has no heading.
    if (glm::length(Vec2(forward.x, forward.z)) < 1e-4f) continue;
    const float heading = glm::degrees(std::atan2(forward.z, forward.x));
    object.SetRotation(object.Rotation() * AngleAxis(-2 * heading, AxisUp));
  }
}

}  // namespace Zendra::Vantorra::Game
