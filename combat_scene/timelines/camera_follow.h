#pragma once

#include "combat_scene/timelines/animation_messages.h"
#include "commons/event.h"
#include "platform/core/curve.h"
#include "platform/timeline/clip.h"
#include "platform/timeline/track.h"

namespace Zendra::Vantorra::Game {

/// Leans its object towards the point that a timeline names, and back to the pose that it was enabled in.
class CameraFollow final : public Component {
 public:
  void SetNewFollowTarget(const SetCameraFollowTargetMessage& message);

 private:
  void OnEnable() override;
  void OnDisable() override { _messages.Dispose(); }
  Routine FollowTarget(Ref<SceneObject> target, float power);
  Routine ReturnToNormal();

  /// The shares of the turn towards the target, of the way to it along z, and of the way to its height.
  float _scaledRotationalMovement = 0;
  float _scaledTransationalXMovement = 0;
  float _scaledTransationalYMovement = 0;
  float _targetingTime = Animations::Speed::Normal;
  Curve _targetingCurve = Curve::Smooth();
  float _recenterTime = Animations::Speed::Normal;
  Curve _recenterCurve = Curve::Smooth();

  Quat _neutralRotation = NoRotation;
  Vec3 _neutralPosition{0};
  Subscription _messages;

  BOOST_DESCRIBE_CLASS(CameraFollow, (Component), (), (),
                       (_scaledRotationalMovement, _scaledTransationalXMovement, _scaledTransationalYMovement,
                        _targetingTime, _targetingCurve, _recenterTime, _recenterCurve))
};

struct CameraFollowBehaviour : ClipBehaviour {
  void OnClipStart(const ClipFrame& frame) override;

  Ref<SceneObject> Target;
  bool Active = false;

  BOOST_DESCRIBE_CLASS(CameraFollowBehaviour, (), (Active), (), ())
};

/// At its start, has the camera follow the target; one that is not `Active` sends it back.
class CameraFollowAsset final : public ClipOf<CameraFollowBehaviour> {
  void Prepare(CameraFollowBehaviour& follow, TimelineDirector& director) const override;

  NamedReference _target;

  BOOST_DESCRIBE_CLASS(CameraFollowAsset, (ClipAsset), (), (), (_target))
};

class CameraTrack final : public Track {
  bool Accepts(const ClipAsset& clip) const override { return IsOneOf<CameraFollowAsset>(clip); }
  std::shared_ptr<ClipAsset> ReadClip(const Data& data) const override { return ReadClipAs<CameraFollowAsset>(data); }

  BOOST_DESCRIBE_CLASS(CameraTrack, (Track), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
