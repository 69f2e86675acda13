/*
 * Follows the leading virtual camera with the blender's object, easing over whenever the leader
 * changes. The goal is read afresh in each `Advance`, so a moving one is followed even during a
 * blend. An override is laid on top without entering `_current`, so the blend beneath goes on
 * undisturbed.
 */
#include "platform/graphics/cameras/virtual_camera.h"

#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(VirtualCamera);
REGISTER_TYPE(CameraBlender);

CameraPose Blend(const CameraPose& from, const CameraPose& to, float weight) {
  return {Lerp(from.Position, to.Position, weight), Slerp(from.Rotation, to.Rotation, weight),
          Lerp(from.FieldOfView, to.FieldOfView, weight)};
}

Ref<VirtualCamera> VirtualCamera::Leading() {
  VirtualCamera* leading = nullptr;
  for (VirtualCamera* camera : All()) {
    // Among equal priorities, the later in the list wins.
    if (!leading || camera->_priority >= leading->_priority) leading = camera;
  }
  return leading;
}

CameraPose VirtualCamera::Pose() const {
  const Vec3 position = Owner().Position();
  return {position, _lookAt ? LookRotation(_lookAt->Position() - position) : Owner().Rotation(), _fieldOfView};
}

CameraBlender::CameraBlender() { SystemOf<Graphics>(); }

void CameraBlender::OnWake() {
  _restingLocally = {Owner().LocalPosition(), Owner().LocalRotation()};
  if (const auto camera = Owner().GetComponentInChildren<Camera>()) _restingLocally.FieldOfView = camera->FieldOfView();
}

CameraPose CameraBlender::RestingPose() const {
  const auto parent = Owner().Parent();
  if (!parent) return _restingLocally;
  return {parent->LocalToWorld(_restingLocally.Position), parent->Rotation() * _restingLocally.Rotation,
          _restingLocally.FieldOfView};
}

void CameraBlender::Advance(float seconds) {
  if (const auto leading = VirtualCamera::Leading(); leading != _followed) {
    _followed = leading;
    // Starting from the current pose keeps a change in mid-blend from jumping. In the first
    // `Advance` there is none yet, so the goal is taken at once.
    _blendStart = _current;
    _blended = 0;
  }
  _blended += seconds;
  // Comes before the smoothstep, so that a blend time of 0 does not divide by zero there.
  if (_blended >= _blendSeconds) _blendStart.reset();

  const CameraPose goal = _followed ? _followed->Pose() : RestingPose();
  // A quarter of the way through the time, the weight is 0.156; halfway, it is 0.5.
  _current = _blendStart ? Blend(*_blendStart, goal, glm::smoothstep(0.0f, _blendSeconds, _blended)) : goal;
  const CameraPose pose = _shot ? Blend(*_current, _shot->Pose, _shot->Weight) : *_current;
  Owner().SetPosition(pose.Position);
  Owner().SetRotation(pose.Rotation);
  if (const auto camera = Owner().GetComponentInChildren<Camera>()) camera->SetFieldOfView(pose.FieldOfView);
}

}  // namespace Zendra::Vantorra::Platform
