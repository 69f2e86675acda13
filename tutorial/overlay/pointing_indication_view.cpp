/*
 * Runs an arrow that fades in, taps and fades out in an endless loop until the next behaviour
 * stops it. Execute picks the targets and starts two routines: one loops the gesture, the other
 * advances the tutorial once the arrow is in, or closes the view once it is out. The tweens change
 * only the arrow, the ring and the share travelled; Follow turns that share into the anchor's
 * place on each late update, so moving targets stay tracked.
 */
#include "tutorial/overlay/pointing_indication_view.h"

#include <cmath>

#include "platform/assets/register_type.h"
#include "platform/tasks/waits.h"
#include "platform/tween/pose_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/canvas.h"

namespace Zendra::Vantorra::Game::Tutorial {

using enum FtueStepBehaviourType;

namespace {

/// Turning this way, an arrow that reaches up reaches to the left.
constexpr float QuarterTurn = 90;

}  // namespace

REGISTER_TYPE(FtuePointingIndicationView);

void FtuePointingIndicationView::OnWake() {
  UiRect& arrow = _arrowImage->Area();
  // The authored pivot must be read before it is centred below: an arrow of 100 by 80 with pivot
  // (0.5, 1) gives (50, 80), but would give (50, 40) afterwards.
  _offset = _arrowSize * arrow.Pivot();
  arrow.SetSizeDelta(_arrowSize);
  arrow.SetPivot(Vec2(0.5f));
}

void FtuePointingIndicationView::Execute(const FtueStepBehaviour& behaviour) {
  Accept(behaviour, {ShowPointingIndication, HidePointingIndication});
  const bool isShow = behaviour.Type == ShowPointingIndication;
  // A pending ending must not close the view or advance the tutorial in the midst of the new
  // behaviour.
  _ending.Stop();
  if (isShow) Aim(behaviour);
  _idle.Stop();
  if (isShow) _idle = StartRoutine(Idle());
  _ending = StartRoutine(isShow ? EndShow() : Hide());
}

void FtuePointingIndicationView::Aim(const FtueStepBehaviour& behaviour) {
  _target = FindTarget(behaviour.ObjectTag, "pointing arrow");
  // With no second object both ends are the same, so the travel leaves the arrow in place.
  _targetToGo = NamesSecondObject(behaviour) ? FindTarget(behaviour.ObjectToMoveTag, "pointing arrow") : _target;
  _targetOffset = behaviour.HighlightPositionOffset;
  _anchor->Owner().SetLocalEuler(Vec3(0, 0, TurnFor(_targetOffset)));
}

float FtuePointingIndicationView::TurnFor(Vec2 aim) {
  // The longer axis decides, and a tie counts as vertical: (-30, 10) turns by 90, (0, -40) by 180
  // and (20, 20) not at all.
  if (std::abs(aim.x) > std::abs(aim.y)) return aim.x < 0 ? QuarterTurn : -QuarterTurn;
  return aim.y < 0 ? 2 * QuarterTurn : 0;
}

void FtuePointingIndicationView::Follow() {
  // Without both targets the last points stay, so a hiding arrow fades out where it was.
  if (_target && _targetToGo) {
    _correctPosition = AreaOf(*_target).Center() + _targetOffset;
    _correctPositionToGo = AreaOf(*_targetToGo).Center() + _targetOffset;
  }
  _anchor->SetAnchoredPosition(Lerp(_correctPosition, _correctPositionToGo, _travelled));
}

Vec2 FtuePointingIndicationView::ToScreenPoint(Vec2 point) const {
  return Canvas::Of(Owner())->ToScreenPoint(Owner().LocalToWorld(Vec3(point, 0)));
}

Routine FtuePointingIndicationView::EndShow() {
  co_await WaitSeconds(AnimationInTime);
  co_await EndOfFrame();
  _arrowImage->SetCatchesPointer(false);
  // The next behaviour may come back to this view, and must not stop the routine that is calling it.
  _ending = {};
  _ftueService->Advance();
}

Routine FtuePointingIndicationView::Hide() {
  _target = nullptr;
  AnimateOut();
  co_await WaitSeconds(AnimationOutTime);
  co_await EndOfFrame();
  Close();
  _ftueService->Advance();
}

Routine FtuePointingIndicationView::Idle() {
  while (true) {
    AnimateIn();
    co_await WaitSeconds(AnimationInTime);
    co_await EndOfFrame();
    AnimateTap();
    co_await WaitSeconds(AnimationPauseTime);
    co_await EndOfFrame();
    AnimateOut();
    co_await WaitSeconds(AnimationOutTime);
    co_await EndOfFrame();
  }
}

void FtuePointingIndicationView::AnimateIn() {
  // A travel still running would overwrite the zero set next.
  KillTweens(this);
  _travelled = 0;
  Follow();
  _arrowImage->Area().SetAnchoredPosition(_startOffset);
  _arrowImage->Area().SetSizeDelta(_arrowSize * SizeModifier);
  _arrowImage->Owner().SetLocalRotation(NoRotation);
  _arrowImage->SetAlpha(0);
  MoveArrow(_offset, _arrowSize, 1, AnimationInTime, _animationInCurve);
}

void FtuePointingIndicationView::AnimateTap() {
  MoveArrow(Vec2(0), _arrowSize * _tapScaleAmount, 1, AnimationPauseTime, _animationPauseCurve);
  // This has to follow MoveArrow, which kills the tweens on the same object.
  TweenLocalRotation(&_arrowImage->Owner(), _tapRotateAmount, AnimationPauseTime).With(_animationPauseCurve);
  Travel(1, AnimationPauseTime, _animationPauseCurve);
  _tapImage->Area().SetSizeDelta(Vec2(0));
  _tapImage->SetAlpha(1);
  TweenSizeDelta(&_tapImage->Area(), _tapSize, AnimationPauseTime);
  TweenAlpha(_tapImage, 0, AnimationPauseTime).With(Ease::InCubic);
}

void FtuePointingIndicationView::AnimateOut() {
  MoveArrow(_endOffset, _arrowSize * SizeModifier, 0, AnimationOutTime, _animationOutCurve);
  // The way back to the first object happens during the fade.
  Travel(0, AnimationOutTime, _animationOutCurve);
}

void FtuePointingIndicationView::MoveArrow(Vec2 position, Vec2 size, float alpha, float seconds, const Curve& curve) {
  KillTweens(&_arrowImage->Owner());
  KillTweens(_arrowImage);
  TweenAnchoredPosition(&_arrowImage->Area(), position, seconds).With(curve);
  TweenSizeDelta(&_arrowImage->Area(), size, seconds).With(curve);
  TweenAlpha(_arrowImage, alpha, seconds).With(curve);
}

void FtuePointingIndicationView::Travel(float to, float seconds, const Curve& curve) {
  KillTweens(this);
  TweenValue(this, _travelled, to, seconds, [this](float travelled) { _travelled = travelled; }).With(curve);
}

}  // namespace Zendra::Vantorra::Game::Tutorial
