#pragma once

#include "platform/tween/easing.h"
#include "platform/ui/image.h"
#include "tutorial/overlay/ftue_view.h"

namespace Zendra::Vantorra::Game::Tutorial {

/// An arrow that taps on an object, or travels from one to another, again and again. It reaches up from where its
/// tip rests, and turns to reach down or sideways when that point lies below or beside the object's middle, so that
/// it can point from below or from the side and leave the labels above in sight.
class FtuePointingIndicationView final : public FtueView {
 public:
  static constexpr float AnimationInTime = 0.75f;
  static constexpr float AnimationOutTime = 0.75f;
  static constexpr float AnimationPauseTime = 0.75f;
  static constexpr float SizeModifier = 0.5f;

  void Execute(const FtueStepBehaviour& behaviour) override;

  /// The screen points where its gesture starts and ends.
  Vec2 From() const { return ToScreenPoint(_correctPosition); }
  Vec2 To() const { return ToScreenPoint(_correctPositionToGo); }

 private:
  void OnWake() override;
  void OnLateUpdate() override { Follow(); }

  void Aim(const FtueStepBehaviour& behaviour);
  /// About the tip, in degrees: away from the object's middle.
  static float TurnFor(Vec2 aim);
  void Follow();
  Vec2 ToScreenPoint(Vec2 point) const;
  Routine EndShow();
  Routine Hide();
  Routine Idle();
  void AnimateIn();
  void AnimateTap();
  void AnimateOut();
  void MoveArrow(Vec2 position, Vec2 size, float alpha, float seconds, const Curve& curve);
  void Travel(float to, float seconds, const Curve& curve);

  /// Carries the arrow and the ring from the first object to the second.
  Ref<UiRect> _anchor;
  Ref<Image> _arrowImage;
  Vec2 _arrowSize{0};
  Ref<Image> _tapImage;
  Vec2 _tapSize{0};
  Vec3 _tapRotateAmount{0};
  float _tapScaleAmount = 1;
  Vec2 _startOffset{0};
  Vec2 _endOffset{0};
  Curve _animationInCurve;
  Curve _animationOutCurve;
  Curve _animationPauseCurve;

  /// Where the arrow hovers before it taps.
  Vec2 _offset{0};
  Ref<SceneObject> _target;
  Ref<SceneObject> _targetToGo;
  Vec2 _targetOffset{0};
  Vec2 _correctPosition{0};
  Vec2 _correctPositionToGo{0};
  float _travelled = 0;
  RunningRoutine _ending;
  RunningRoutine _idle;

  BOOST_DESCRIBE_CLASS(FtuePointingIndicationView, (FtueView), (), (),
                       (_anchor, _arrowImage, _arrowSize, _tapImage, _tapSize, _tapRotateAmount, _tapScaleAmount,
                        _startOffset, _endOffset, _animationInCurve, _animationOutCurve, _animationPauseCurve))
};

}  // namespace Zendra::Vantorra::Game::Tutorial
