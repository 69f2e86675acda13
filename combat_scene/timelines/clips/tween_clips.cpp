/*
 * Moves, turns, scales and reparents scene objects while a clip runs. The `Prepare` methods first
 * look up the objects by their references, and the behaviours then write to them. Owner tweens fix
 * their start value and easing at the clip's start and derive the progress from the clip's time,
 * whereas the blend, look-at and parent clips read `Value` or `Active` afresh in each frame.
 */
#include "combat_scene/timelines/clips/tween_clips.h"

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(TweenLocalPositionAsset);
REGISTER_TYPE(TweenScaleAsset);
REGISTER_TYPE(TweenStartAsset);
REGISTER_TYPE(TweenPositionAsset);
REGISTER_TYPE(TweenTransformAsset);
REGISTER_TYPE(LookAtPositionAsset);
REGISTER_TYPE(ParentConstraintAsset);

void OwnerTweenBehaviour::OnClipStart(const ClipFrame&) {
  // Read once, because the frames overwrite the same vector; reading it again there would ease
  // from an already moved start.
  _from = Original.value_or(Get());
  _easing = CustomEasingFunction.Keys.size() > 1 ? Easing(CustomEasingFunction) : Easing(EasingFunction);
}

void OwnerTweenBehaviour::OnClipFrame(const ClipFrame& frame) {
  // Lands exactly on the target, even if a custom curve ends elsewhere. It also catches a clip of
  // length 0 before the division below.
  if (frame.Time >= frame.Length) return Set(Target);
  const auto seconds = static_cast<float>(frame.Length);
  // Unclamped, so that an ease may overshoot: from 0 to 10, an eased value of 1.1 gives 11.
  Set(LerpUnclamped(_from, Target, _easing.Evaluate(static_cast<float>(frame.Time) / seconds, seconds)));
}

void TweenStartBehaviour::OnClipStart(const ClipFrame&) {
  if (LocalPosition) Owner->SetLocalPosition(*LocalPosition);
  // Comes after the local position, so the world position wins when both are given.
  if (Position) Owner->SetPosition(*Position);
  if (Rotation) Owner->SetEuler(*Rotation);
  if (Scale) Owner->SetLocalScale(*Scale);
}

void BlendBehaviour::OnClipFrame(const ClipFrame&) {
  if (!AffectedObject || !OriginalPosition || !TargetPosition) return;
  AffectedObject->SetPosition(Lerp(OriginalPosition->Position(), TargetPosition->Position(), Value));
  if (!BlendsWholePose) return;
  AffectedObject->SetRotation(Nlerp(OriginalPosition->Rotation(), TargetPosition->Rotation(), Value));
  AffectedObject->SetLocalScale(Lerp(OriginalPosition->LocalScale(), TargetPosition->LocalScale(), Value));
}

std::vector<std::string> TweenPositionAsset::GetExposedReferencesNames() const {
  return {_affectedObject.Name, _originalPosition.Name, _targetPosition.Name};
}

void TweenPositionAsset::Prepare(BlendBehaviour& blend, TimelineDirector& director) const {
  blend.AffectedObject = director.Resolve(_affectedObject).Node();
  blend.OriginalPosition = director.Resolve(_originalPosition).Node();
  blend.TargetPosition = director.Resolve(_targetPosition).Node();
}

void LookAtPositionBehaviour::OnClipFrame(const ClipFrame&) {
  if (!AffectedObject || !TargetPosition || !NeutralRotation) return;
  // Faces the target fully first, only to read that rotation back as the far end of the blend. The
  // near end is the neutral object's rotation and not the last result, so the turn does not build
  // up over the frames.
  AffectedObject->LookAt(TargetPosition->Position());
  AffectedObject->SetRotation(Nlerp(NeutralRotation->Rotation(), AffectedObject->Rotation(), Value));
}

void LookAtPositionAsset::Prepare(LookAtPositionBehaviour& look, TimelineDirector& director) const {
  look.AffectedObject = director.Resolve(_affectedObject).Node();
  look.TargetPosition = director.Resolve(_target).Node();
  look.NeutralRotation = director.Resolve(_neutralRotationObject).Node();
}

void ParentConstraintBehaviour::OnClipFrame(const ClipFrame&) {
  if (!AffectedObject || !OriginalParent || !TargetParent) return;
  const auto& parent = Active ? TargetParent : OriginalParent;
  // Reparents only on a change, not in each frame.
  if (AffectedObject->Parent() != parent) AffectedObject->SetParent(parent, Keep::World);
}

void ParentConstraintAsset::Prepare(ParentConstraintBehaviour& constraint, TimelineDirector& director) const {
  constraint.AffectedObject = director.Resolve(_affectedObject).Node();
  constraint.OriginalParent = director.Resolve(_originalParent).Node();
  constraint.TargetParent = director.Resolve(_targetParent).Node();
}

}  // namespace Zendra::Vantorra::Game
