/*
 * Eases the camera between its rest pose and a lean towards a target. A clip publishes the target
 * when it starts, and `CameraFollow` answers with one of two routines that write the pose frame by
 * frame.
 */
#include "combat_scene/timelines/camera_follow.h"

#include "platform/assets/register_type.h"
#include "platform/core/engine.h"
#include "platform/tasks/waits.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Game {

namespace {

// With 0.5 seconds and a frame of 0.1, progress grows by 0.2. A time of zero or less finishes in
// one step.
float Advanced(float progress, float seconds) {
  return seconds > 0 ? Clamp01(progress + static_cast<float>(Time().Delta) / seconds) : 1;
}

}  // namespace

REGISTER_TYPE(CameraFollow);
REGISTER_TYPE(CameraFollowAsset);
REGISTER_TYPE(CameraTrack);

void CameraFollow::OnEnable() {
  _messages =
      Messenger().Subscribe<SetCameraFollowTargetMessage>([this](const auto& message) { SetNewFollowTarget(message); });
  _neutralRotation = Owner().Rotation();
  _neutralPosition = Owner().Position();
}

void CameraFollow::SetNewFollowTarget(const SetCameraFollowTargetMessage& message) {
  if (!Owner().IsActiveInHierarchy()) return;
  // Both routines write the same pose, so the old one must stop before another starts.
  StopAllRoutines();
  StartRoutine(message.Target ? FollowTarget(message.Target, 1) : ReturnToNormal());
}

Routine CameraFollow::FollowTarget(Ref<SceneObject> target, float power) {
  const Quat startRotation = Owner().Rotation();
  const Vec3 start = Owner().Position();
  // The target is tested again after each wait, as it may vanish meanwhile; the camera then stays
  // where it is.
  for (float progress = 0; target && progress < 1;) {
    progress = Advanced(progress, _targetingTime);
    const float eased = _targetingCurve.Evaluate(progress);
    const Vec3 point = target->Position();
    // Aims at height 0 beneath the target, so the target's own height does not tilt the view.
    const Quat look = LookRotation(Vec3(point.x, 0, point.z) - Owner().Position());
    const Quat aim = Nlerp(startRotation, look, _scaledRotationalMovement * power);
    // Sideways the camera keeps to its rest position. Along z, a start of 10, a target at 20 and a
    // share of 0.3 end at 13.
    const Vec3 end(_neutralPosition.x, Lerp(start.y, point.y, power * _scaledTransationalYMovement),
                   Lerp(start.z, point.z, power * _scaledTransationalXMovement));
    Owner().SetRotation(SlerpUnclamped(startRotation, aim, eased));
    Owner().SetPosition(LerpUnclamped(start, end, eased));
    co_await NextFrame();
  }
}

Routine CameraFollow::ReturnToNormal() {
  // Starting from the present pose lets a lean that was cut short return without a jump.
  const Quat startRotation = Owner().Rotation();
  const Vec3 start = Owner().Position();
  for (float progress = 0; progress < 1;) {
    progress = Advanced(progress, _recenterTime);
    const float eased = _recenterCurve.Evaluate(progress);
    Owner().SetRotation(NlerpUnclamped(startRotation, _neutralRotation, eased));
    Owner().SetPosition(LerpUnclamped(start, _neutralPosition, eased));
    co_await NextFrame();
  }
}

void CameraFollowBehaviour::OnClipStart(const ClipFrame&) {
  // An active clip whose target was not found also publishes none, and so recenters the camera.
  Messenger().Publish(SetCameraFollowTargetMessage(Active ? Target : nullptr));
}

void CameraFollowAsset::Prepare(CameraFollowBehaviour& follow, TimelineDirector& director) const {
  follow.Target = director.Resolve(_target).Node();
}

}  // namespace Zendra::Vantorra::Game
