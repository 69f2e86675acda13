/*
 * Moves and turns characters, their weapons and other objects from the keyed values of timeline
 * clips. `Prepare` looks up the scene objects, and each clip frame then applies the current values
 * to them. Poses are worked out afresh from those values and the locators; the sweep alone
 * remembers something between frames, namely the last target it hit.
 */
#include "combat_scene/timelines/clips/character_clips.h"

#include <cmath>

#include "combat_scene/characters/character_view.h"
#include "combat_scene/characters/character_weapon_controller.h"
#include "combat_scene/timelines/animation_messages.h"
#include "combat_scene/timelines/timeline_moved_object.h"
#include "foundation/characters/rotate_towards_camera.h"
#include "foundation/messaging/messages.h"
#include "platform/animation/animation_controller.h"
#include "platform/assets/register_type.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Game {

namespace {

/// From here on, a sweep counts its last target as reached.
constexpr float SweepEnd = 0.95f;

// The callers move the parent of the character's root, not the root itself, and do nothing when
// this gives null.
Ref<SceneObject> MovedRootOf(const CharacterView& view) {
  const auto root = view.CharacterRoot();
  return root ? root->Parent() : nullptr;
}

}  // namespace

REGISTER_TYPE(CharacterLookAtPositionAsset);
REGISTER_TYPE(CharacterRotationControlAsset);
REGISTER_TYPE(LandingSkillAsset);
REGISTER_TYPE(MoveToOtherCharacterAsset);
REGISTER_TYPE(MoveObjectToOtherCharacterAsset);
REGISTER_TYPE(SweepByMultipleCharactersAsset);
REGISTER_TYPE(TimelineControlledObjectAsset);
REGISTER_TYPE(WeaponControlAsset);
REGISTER_TYPE(WeaponVisibilityAsset);

Ref<CharacterView> CharacterOf(TimelineDirector& director) { return director.Owner().GetComponent<CharacterView>(); }

void CharacterBehaviour::OnClipFrame(const ClipFrame&) {
  // The one null check for all character clips, so `Apply` can rely on a view.
  if (View) Apply(*View);
}

void CharacterLookAtPositionBehaviour::Apply(CharacterView& view) {
  const auto& turn = view.Components().RotateTowardsCamera;
  if (turn && TargetPosition) turn->SetTimelineAffected(TargetPosition->Position(), Value);
}

void CharacterLookAtPositionAsset::Prepare(CharacterLookAtPositionBehaviour& look, TimelineDirector& director) const {
  // The base sets `View`; without this call the behaviour would never be applied.
  CharacterClip::Prepare(look, director);
  look.TargetPosition = director.Resolve(_target).Node();
}

void CharacterRotationControlBehaviour::Apply(CharacterView& view) {
  const auto& turn = view.Components().RotateTowardsCamera;
  if (!turn) return;
  turn->SetDisableByTimeline(Value);
  // Written on every frame, so a clip with `FullyDisable` off also lifts an earlier full
  // disabling.
  turn->SetFullyDisabled(FullyDisable);
}

void LandingSkillBehaviour::Apply(CharacterView& view) {
  const auto root = MovedRootOf(view);
  const auto& locators = view.Locators();
  if (!root || !locators.TargetLocator || !locators.LandingSkillStartLocator) return;
  const Vec3 target = locators.TargetLocator->Owner().Position();
  // Each half of `Movement` covers one leg: 0.25 is midway from the start to the target, 0.75
  // midway from the target to the character's place. Both legs meet at the target at 0.5, so there
  // is no jump.
  const Vec3 point = Movement < 0.5f ? Lerp(locators.LandingSkillStartLocator->Owner().Position(), target, Movement * 2)
                                     : Lerp(target, view.Owner().Position(), InverseLerp(0.5f, 1, Movement));
  // The offset is added on the whole path, its end included, so it must return to zero for the
  // model to land on its place.
  root->SetPosition(point + AdditionalMovement);
}

void MoveToOtherCharacterBehaviour::Apply(CharacterView& view) {
  const auto& locator = view.Locators().TargetLocator;
  if (!locator || !view.Animator()) return;
  // Taken into the view's local space, because the result is written as the model's local
  // position.
  const Vec3 target = view.Owner().WorldToLocal(locator->Owner().Position());
  const Vec3 direction = Normalized(target);
  SceneObject& model = view.Animator()->Owner();
  // With the target 5 away and a `DistanceToTarget` of 1, the full way is 4, so a `Value` of 0.5
  // moves the model by 2.
  model.SetLocalPosition(Lerp(Vec3(0), target - direction * DistanceToTarget, Value));
  if (!UseRotation) return;
  model.SetLocalRotation(Reverse ? Slerp(AngleAxis(180, AxisUp), LookRotation(direction), Rotate)
                                 : Slerp(NoRotation, LookRotation(-direction), Rotate));
}

void MoveObjectToOtherCharacterBehaviour::Apply(CharacterView& view) {
  const auto& locator = view.Locators().TargetLocator;
  if (!locator || !AffectedObject) return;
  const Vec3 target = locator->Owner().Position();
  // Points from the target to the character, so the distance added along it stops the object on
  // the character's side.
  const Vec3 back = Normalized(view.Owner().Position() - target);
  AffectedObject->SetTimeLineObjectValues(target + back * DistanceToTarget + AdditionalPosition,
                                          Slerp(NoRotation, LookRotation(back), Rotate));
  AffectedObject->SetLerp(Value);
  // The local pose is reset only when `Value` is zero or less and the flag asks for it.
  if (Value > 0 || !ZeroTransformWhenUnaffected) return;
  AffectedObject->Owner().SetLocalPosition(Vec3(0));
  AffectedObject->Owner().SetLocalRotation(NoRotation);
}

void MoveObjectToOtherCharacterAsset::Prepare(MoveObjectToOtherCharacterBehaviour& move,
                                              TimelineDirector& director) const {
  CharacterClip::Prepare(move, director);
  move.AffectedObject = director.Resolve(_target).As<TimelineMovedObject>();
}

void SweepByMultipleCharactersBehaviour::Apply(CharacterView& view) {
  const auto root = MovedRootOf(view);
  const auto targets = view.AbilityTargets();
  if (!root || targets.empty()) return;
  // Spreads 0 to 1 over the gaps between targets. With four targets, 0.5 gives place 1.5, midway
  // between indices 1 and 2. The clamp keeps both indices in range, and a single target always
  // gives 0.
  const float place = Clamp01(MoveOverTargets) * static_cast<float>(targets.size() - 1);
  const int lower = static_cast<int>(std::floor(place));
  const int upper = static_cast<int>(std::ceil(place));
  const Vec3 point = Lerp(targets[lower]->Owner().Position(), targets[upper]->Owner().Position(), place - lower);
  // `ApproachTargets` blends from the character's own place (0) to the path over the targets (1).
  root->SetPosition(Lerp(view.Owner().Position(), point, ApproachTargets));
  // A target normally counts once the sweep has got to it. Near the end the upper one counts
  // already: with three targets, 0.96 gives place 1.92 and hits index 2, so the last hit does not
  // hang on a key of exactly 1.
  Hit(MoveOverTargets < SweepEnd ? lower : upper);
}

void SweepByMultipleCharactersBehaviour::Hit(int index) {
  // `CurrentTarget` is -1 at the clip's start, so index 0 can be hit. Later frames on the same
  // target, or a sweep back, do not hit again. While damage is off the index is not recorded, so
  // switching it on hits the target just reached.
  if (!DealingDamage || index <= CurrentTarget) return;
  CurrentTarget = index;
  Messenger().Publish(TriggerDamageOnTargetMessage(index));
  if (CameraShakeStrength > 0) Messenger().Publish(TriggerCameraShakeMessage(CameraShakeStrength, CameraShakeDuration));
}

// Needs no character, unlike the clips that go through `Apply`; both references must have been
// found.
void TimelineControlledObjectBehaviour::OnClipFrame(const ClipFrame&) {
  if (!AffectedObject || !Controller) return;
  AffectedObject->SetTimeLineObjectValues(Controller->Position(), Controller->Rotation(), Controller->LocalScale());
  AffectedObject->SetLerp(Value);
}

void TimelineControlledObjectAsset::Prepare(TimelineControlledObjectBehaviour& control,
                                            TimelineDirector& director) const {
  control.AffectedObject = director.Resolve(_target).As<TimelineMovedObject>();
  control.Controller = director.Resolve(_controlObject).Node();
}

void WeaponControlBehaviour::Apply(CharacterView& view) {
  const auto& weapons = view.Components().WeaponController;
  if (!weapons) return;
  // Each test rules out the opposite hand, so `Both` passes the two of them. The flag is false for
  // the left weapon and true for the right.
  if (Affects != AffectedWeapon::Right) weapons->LerpTowardsWorld(false, Value);
  if (Affects != AffectedWeapon::Left) weapons->LerpTowardsWorld(true, Value);
}

void WeaponVisibilityBehaviour::Apply(CharacterView& view) {
  if (const auto& weapons = view.Components().WeaponController) weapons->SetWeaponArtActive(Active);
}

}  // namespace Zendra::Vantorra::Game
