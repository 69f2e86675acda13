/*
 * The setters place the timeline object, and the late update then pulls the owner towards it by
 * `_lerp`. At the initial 0 the owner is left alone.
 */
#include "combat_scene/timelines/timeline_moved_object.h"

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(TimelineMovedObject);

void TimelineMovedObject::SetTimeLineObjectValues(Vec3 position, Quat rotation) {
  _timelineObject->SetPosition(position);
  _timelineObject->SetRotation(rotation);
}

void TimelineMovedObject::SetTimeLineObjectValues(Vec3 position, Quat rotation, Vec3 localScale) {
  SetTimeLineObjectValues(position, rotation);
  _timelineObject->SetLocalScale(localScale);
}

void TimelineMovedObject::OnLateUpdate() {
  if (_lerp <= 0) return;
  // Starts from the owner's present pose, not a stored one: with 0.5 and a gap of 10, this call
  // covers 5.
  Owner().SetPosition(Lerp(Owner().Position(), _timelineObject->Position(), _lerp));
  Owner().SetRotation(Slerp(Owner().Rotation(), _timelineObject->Rotation(), _lerp));
  Owner().SetLocalScale(Lerp(Owner().LocalScale(), _timelineObject->LocalScale(), _lerp));
}

}  // namespace Zendra::Vantorra::Game
