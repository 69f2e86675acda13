/*
 * Sets the model's local rotation late in each frame, from a fixed turn blended with a look-at
 * direction.
 */
#include "foundation/characters/rotate_towards_camera.h"

#include <algorithm>

#include "platform/animation/animation_controller.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(RotateTowardsCamera);

void RotateTowardsCamera::SetTimelineAffected(Vec3 lookAtTarget, float value) {
  _lookAtTarget = lookAtTarget;
  _lookAtPower = value;
}

Quat RotateTowardsCamera::GetRotation() const {
  // The stronger of the two weights counts, not their sum: a turn of 20 degrees with weights 0.25
  // and 0.5 becomes 10.
  return AngleAxis(Lerp(_rotateTowardsCamera, 0.0f, std::max(_timelineDisableRotation, _animatorDisableRotation)),
                   AxisUp);
}

void RotateTowardsCamera::OnLateUpdate() {
  if (_fullyDisabled) return;
  if (_timelineDisableRotation == 1) return Owner().SetLocalRotation(_neutral);
  _animatorDisableRotation = _animator ? _animator->GetFloat(ArriveRotationFloat) : 0;
  const Vec3 forward = Owner().Position() - _lookAtTarget;
  // A model standing exactly on the target has no direction to look in, so its rotation is left
  // alone.
  if (forward != Vec3(0)) Owner().SetLocalRotation(Nlerp(GetRotation(), LookRotation(forward), _lookAtPower));
}

}  // namespace Zendra::Vantorra::Game
