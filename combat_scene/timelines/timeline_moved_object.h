#pragma once

#include "foundation/namespaces.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {

/// After animation, moves its object part of the way to a second one, which a timeline places.
class TimelineMovedObject final : public Component {
 public:
  void SetTimeLineObjectValues(Vec3 position, Quat rotation);
  void SetTimeLineObjectValues(Vec3 position, Quat rotation, Vec3 localScale);
  void SetLerp(float lerp) { _lerp = lerp; }

 private:
  void OnLateUpdate() override;

  Ref<SceneObject> _timelineObject;

  float _lerp = 0;

  BOOST_DESCRIBE_CLASS(TimelineMovedObject, (Component), (), (), (_timelineObject))
};

}  // namespace Zendra::Vantorra::Game
