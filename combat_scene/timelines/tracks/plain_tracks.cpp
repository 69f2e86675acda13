/*
 * Lists, for each track, the clip classes it admits. A clip class that is missing from a track's
 * list is refused there, so a new class has to be added to the list of each track that should hold
 * it. A class may stand in several lists, as InstantiateEffectAsset does.
 */
#include "combat_scene/timelines/tracks/plain_tracks.h"

#include "combat_scene/characters/drop_shadow.h"
#include "combat_scene/effects/effect_clips.h"
#include "combat_scene/effects/spawning_clips.h"
#include "combat_scene/timelines/clips/character_clips.h"
#include "combat_scene/timelines/clips/trigger_clips.h"
#include "combat_scene/timelines/clips/tween_clips.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(CharacterControlTrack);
REGISTER_TYPE(CodeTrack);
REGISTER_TYPE(TweenTrack);
REGISTER_TYPE(EffectsTrack);
REGISTER_TYPE(ObjectControlTrack);

bool CharacterControlTrack::Accepts(const ClipAsset& clip) const {
  return IsOneOf<CharacterRotationControlAsset, CharacterLookAtPositionAsset, MoveToOtherCharacterAsset,
                 LandingSkillAsset, WeaponVisibilityAsset>(clip);
}

bool CodeTrack::Accepts(const ClipAsset& clip) const {
  return IsOneOf<TriggerDamageOnTarget, TriggerMultipleDamageOnTarget, TriggerShowGachaResult,
                 TriggerActiveGachaCloseButton, SendAnimationEventAsset, InstantiateEffectAsset>(clip);
}

bool TweenTrack::Accepts(const ClipAsset& clip) const {
  return IsOneOf<TweenLocalPositionAsset, TweenScaleAsset, TweenStartAsset>(clip);
}

bool EffectsTrack::Accepts(const ClipAsset& clip) const {
  return IsOneOf<EffectMaterialAsset, InstantiateProjectileAsset, InstantiateEffectAsset, ProjectileControlAsset,
                 BeamControlAsset, ShadowControlAsset>(clip);
}

// Data without a "Type" is read as an InstantiateEffectAsset, and data with one through the base
// ClipAsset. The class used as the default has to stay in the list of Accepts above.
std::shared_ptr<ClipAsset> EffectsTrack::ReadClip(const Data& data) const {
  return data.Has("Type") ? ReadClipAs<ClipAsset>(data) : ReadClipAs<InstantiateEffectAsset>(data);
}

bool ObjectControlTrack::Accepts(const ClipAsset& clip) const {
  return IsOneOf<TweenPositionAsset, TweenTransformAsset, LookAtPositionAsset, ParentConstraintAsset,
                 TimelineControlledObjectAsset, MoveObjectToOtherCharacterAsset>(clip);
}

}  // namespace Zendra::Vantorra::Game
