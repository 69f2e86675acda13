#pragma once

#include "combat_scene/timelines/animation_messages.h"
#include "combat_scene/timelines/tracks/event_track.h"
#include "commons/event.h"

namespace Zendra::Vantorra::Platform {
class AnimationController;
}

namespace Zendra::Vantorra::Game {

class CameraEventTrackClip : public MomentClip {
  BOOST_DESCRIBE_CLASS(CameraEventTrackClip, (MomentClip), (), (), ())
};

/// Starts one of the camera's animations.
class CameraEvent final : public CameraEventTrackClip {
  void Trigger(TimelineDirector& director) const override;

  CameraEventType _eventType = CameraEventType::CameraLeftTrigger;

  BOOST_DESCRIBE_CLASS(CameraEvent, (CameraEventTrackClip), (), (), (_eventType))
};

/// A clip longer than half a second gives the long shake.
class CameraShakeEvent final : public CameraEventTrackClip {
  void Trigger(TimelineDirector& director) const override;

  float _strength = 0;

  BOOST_DESCRIBE_CLASS(CameraShakeEvent, (CameraEventTrackClip), (), (), (_strength))
};

class CameraEventTrack final : public MomentTrack {
  bool Accepts(const ClipAsset& clip) const override { return IsOneOf<CameraEventTrackClip>(clip); }

  BOOST_DESCRIBE_CLASS(CameraEventTrack, (MomentTrack), (), (), ())
};

/// Turns the camera's messages into triggers of the controller on its object, whose layer 1 is the shake.
class CameraEventReceiver final : public Component {
  void OnWake() override;
  void OnDestroy() override { _messages.Clear(); }
  void EvaluateAnimationEvent(const TriggerCameraEventMessage& message);
  void EvaluateCameraShakeEvent(const TriggerCameraShakeMessage& message);

  Ref<AnimationController> _animator;
  Subscriptions _messages;

  BOOST_DESCRIBE_CLASS(CameraEventReceiver, (Component), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
