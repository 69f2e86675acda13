#pragma once

#include <utility>

#include "foundation/namespaces.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
class AnimationController;
}

namespace Zendra::Vantorra::Game {

/// Turns a model a little towards the viewer, after its animation, unless that or a timeline says otherwise.
class RotateTowardsCamera final : public Component {
 public:
  /// The controller's parameter that weakens the turn, from 0 to 1.
  static constexpr const char* ArriveRotationFloat = "ArriveRotationFloat";

  void Rotate(float degrees) { _rotateTowardsCamera = degrees; }
  void SetAnimator(Ref<AnimationController> animator) { _animator = std::move(animator); }
  void SetFullyDisabled(bool value) { _fullyDisabled = value; }
  /// At 1 the model has the rotation that it woke with.
  void SetDisableByTimeline(float value) { _timelineDisableRotation = value; }
  /// Blends towards looking at a point of the world, with that weight.
  void SetTimelineAffected(Vec3 lookAtTarget, float value);
  /// The turn as far as it is weakened now.
  Quat GetRotation() const;

 private:
  void OnWake() override { _neutral = Owner().LocalRotation(); }
  void OnLateUpdate() override;

  Ref<AnimationController> _animator;
  float _rotateTowardsCamera = 0;
  float _animatorDisableRotation = 0;
  float _timelineDisableRotation = 0;
  float _lookAtPower = 0;
  Vec3 _lookAtTarget{0};
  Quat _neutral = NoRotation;
  bool _fullyDisabled = false;

  BOOST_DESCRIBE_CLASS(RotateTowardsCamera, (Component), (), (), (_animator, _rotateTowardsCamera))
};

}  // namespace Zendra::Vantorra::Game
