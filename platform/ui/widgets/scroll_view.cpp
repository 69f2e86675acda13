/*
 * Scrolls by moving the content's anchored position, with one number, the offset along the axis,
 * as the measure for all of it. Drags set the offset directly and leave a velocity behind, the
 * wheel only sets the velocity, and OnLateUpdate then lets Coast spend it and spring back from
 * beyond the ends. Slack and Offset read laid-out sizes, so the layout is brought up to date
 * before they are used for a jump or a frame's movement.
 */
#include "platform/ui/widgets/scroll_view.h"

#include "platform/assets/register_type.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"

namespace Zendra::Vantorra::Platform {

namespace {

/// Rates are per second: what is left after a second is exp(-rate).
constexpr float CoastingDecay = 4;
constexpr float OvershootDecay = 30;
constexpr float SpringRate = 14;
constexpr float SlowestSpeed = 20;
constexpr float UnitsPerNotch = 180;
/// How far the content can be pulled beyond its end.
constexpr float LongestPull = 160;

}  // namespace

REGISTER_TYPE(ScrollView);

float ScrollView::NormalizedPosition() const {
  const float slack = Slack();
  // Content that fits has nothing to divide by, so it reports its starting end: 0 horizontally, 1
  // vertically.
  return slack > 0 ? Offset() / slack : static_cast<float>(AxisIndex());
}

void ScrollView::SetNormalizedPosition(float position) {
  StopMoving();
  Area().UpdateLayout();
  SetOffset(InRange(position * Slack()));
}

void ScrollView::Reveal(const UiRect& item) {
  StopMoving();
  Area().UpdateLayout();
  const int axis = AxisIndex();
  // Measures from the content's lower or left edge, the same origin as the offset, so that the two
  // can be compared.
  const auto along = [&](Vec2 fraction) {
    return _content->Owner().WorldToLocal(item.WorldPoint(fraction))[axis] - _content->LocalRect().Min[axis];
  };
  const float start = along(Vec2(0)), end = along(Vec2(1));
  const float view = _content->ParentRect()->Size()[axis];
  // The item shows fully for offsets from its end less the view up to its start. With a view of
  // 300, an item from 500 to 560 and an offset of 100, the result is 260. If the item is longer
  // than the view, its start wins.
  SetOffset(InRange(std::min(std::max(Offset(), std::max(start, end) - view), std::min(start, end))));
}

void ScrollView::StopMoving() { _velocity = 0; }

bool ScrollView::OnPointerDown(const PointerEvent&) {
  StopMoving();
  return false;
}

bool ScrollView::OnBeginDrag(const PointerEvent& event) {
  const Vec2 travel = glm::abs(event.Delta);
  // Only a drag that runs mainly along the axis is taken; the rest is declined.
  _isDragged = _content && travel[AxisIndex()] >= travel[1 - AxisIndex()];
  if (!_isDragged) return false;
  StopMoving();
  _draggedOffset = _lastOffset = Offset();
  return true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_isDragged) return;
  // Keeps the goal without resistance, so pulling back retraces the same path. It falls as the
  // pointer moves up or right, because the content then moves that way too.
  _draggedOffset -= event.Delta[AxisIndex()] / Canvas::Of(Owner())->Scale();
  const float allowed = InRange(_draggedOffset);
  const float pull = _draggedOffset - allowed;
  // Resistance grows with the pull: 320 units beyond the end show as 320 * 160 / 640 = 80, and no
  // pull reaches 160.
  SetOffset(allowed + pull * LongestPull / (std::abs(pull) + 2 * LongestPull));
}

void ScrollView::OnEndDrag(const PointerEvent&) { _isDragged = false; }

bool ScrollView::OnWheel(const PointerEvent& event) {
  if (!_content || Slack() <= 0) return false;
  // A horizontal view also answers the upright wheel.
  const float notches = _axis == ScrollAxis::Vertical ? event.Delta.y : event.Delta.x - event.Delta.y;
  // The speed that coasts exactly to the goal.
  const float goal = InRange(Offset() + _velocity / CoastingDecay + notches * UnitsPerNotch);
  // A speed v that decays at rate k covers v / k in all, so 180 units need 720 per second. The
  // goal includes what the old velocity had left to cover, so quick notches add up.
  _velocity = (goal - Offset()) * CoastingDecay;
  return notches != 0;
}

void ScrollView::OnDisable() {
  _isDragged = false;
  StopMoving();
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time().UnscaledDelta;
  if (!_content || seconds <= 0) return;
  Area().UpdateLayout();
  if (_isDragged) {
    // Averaging with the last speed keeps one uneven frame from deciding how fast the content
    // coasts after release.
    _velocity = Lerp(_velocity, (Offset() - _lastOffset) / seconds, 0.5f);
    _lastOffset = Offset();
  } else {
    Coast(seconds);
  }
  if (const float position = NormalizedPosition(); std::exchange(_reportedPosition, position) != position) {
    OnScrolled(position);
  }
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset();
  const float overshoot = offset - InRange(offset);
  if (_velocity == 0 && std::abs(overshoot) < 0.01f) return;
  // The product is positive only while the content is still moving further out, where it must be
  // braked hard.
  const float decay = overshoot * _velocity > 0 ? OvershootDecay : CoastingDecay;
  const float kept = std::exp(-decay * seconds);
  // An exponential return never quite arrives, so the last half unit is closed in one step.
  const float pulledBack = std::abs(overshoot) < 0.5f ? overshoot : overshoot * (1 - std::exp(-SpringRate * seconds));
  // The exact distance covered by the decaying speed within the frame, rather than speed times
  // time, which would vary with the frame rate.
  SetOffset(offset + _velocity * (1 - kept) / decay - pulledBack);
  _velocity *= kept;
  if (std::abs(_velocity) < SlowestSpeed) StopMoving();
}

float ScrollView::Slack() const { return (_content->Size() - _content->ParentRect()->Size())[AxisIndex()]; }

float ScrollView::Offset() const {
  return (_content->ParentRect()->LocalRect().Min - _content->RectInParent().Min)[AxisIndex()];
}

void ScrollView::SetOffset(float offset) {
  Vec2 position = _content->AnchoredPosition();
  // Moving the content up or right lowers the offset by as much, hence old less new.
  position[AxisIndex()] += Offset() - offset;
  _content->SetAnchoredPosition(position);
}

// Content that is shorter than the view rests where its pivot says.
float ScrollView::InRange(float offset) const {
  const float slack = Slack();
  // With content of 200 in a view of 500 the slack is -300: a pivot of 1 gives -300, flush with
  // the top, and a pivot of 0 gives 0, flush with the bottom.
  return slack > 0 ? std::clamp(offset, 0.0f, slack) : slack * _content->Pivot()[AxisIndex()];
}

}  // namespace Zendra::Vantorra::Platform
