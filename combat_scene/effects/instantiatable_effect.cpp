/*
 * Moves a projectile between two marker objects and announces its hit. Setup stores the ends and
 * the target index and places the markers; UpdateLerping then moves the markers that should follow
 * something before it reads them, and UpdateDamage publishes the hit with the stored index. A
 * trail is cleared once after each enabling, in the late update.
 */
#include "combat_scene/effects/instantiatable_effect.h"

#include "combat_scene/characters/target_view.h"
#include "combat_scene/timelines/animation_messages.h"
#include "foundation/messaging/messages.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/renderers/line_renderer.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(InstantiatableEffect);
REGISTER_TYPE(ProjectileEffect);
REGISTER_TYPE(VariedProjectile);
REGISTER_TYPE(TrailRendererClear);

void ProjectileEffect::Setup(Ref<SceneObject> spawnPosition, const SceneObject& targetPosition, Ref<TargetView> target,
                             int index) {
  _spawnPosition = std::move(spawnPosition);
  _target = std::move(target);
  _index = index;
  // Without a spawn position the marker stays where it is, and the flight starts there.
  if (_spawnPosition) _fromPosition->SetPosition(_spawnPosition->Position());
  _toPosition->SetPosition(targetPosition.Position());
}

void ProjectileEffect::UpdateLerping(float lerp, Vec3 extraOffset, bool snapFrom, bool snapTo) {
  if (_spawnPosition && snapFrom) _fromPosition->SetPosition(_spawnPosition->Position());
  if (_target && snapTo) _toPosition->SetPosition(_target->ParticleHitPosition()->Position());
  const Vec3 from = _fromPosition->Position();
  const Vec3 to = _toPosition->Position();
  _projectile->SetPosition(LerpUnclamped(from, to, lerp) + extraOffset);
  // Looks along the whole way and not along the last step, so the extra offset does not tilt it.
  if (_rotateTowards) _projectile->SetRotation(LookRotation(to - from));
}

void ProjectileEffect::UpdateDamage(bool triggerDamage) {
  // Stores the new flag and yields the old one. The flags false, true, true, false, true publish
  // twice.
  const bool hadSent = std::exchange(_hasSentDamage, triggerDamage);
  if (triggerDamage && !hadSent) Messenger().Publish(TriggerDamageOnTargetMessage(_index));
}

void VariedProjectile::Setup(Ref<SceneObject> spawnPosition, const SceneObject& targetPosition, Ref<TargetView> target,
                             int index) {
  // With three variations, an index of 3 or -1 leaves the player's present timeline in place.
  if (index >= 0 && index < std::ssize(_variations)) _timelinePlayer->SetTimeline(_variations[index]);
  ProjectileEffect::Setup(std::move(spawnPosition), targetPosition, std::move(target), index);
}

void TrailRendererClear::OnLateUpdate() {
  if (!std::exchange(_cleared, true)) _trailRenderer->Clear();
}

}  // namespace Zendra::Vantorra::Game
