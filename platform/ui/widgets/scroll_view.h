#pragma once

#include "commons/event.h"
#include "platform/input/pointer_target.h"
#include "platform/ui/ui_rect.h"

namespace Zendra::Vantorra::Platform {

BOOST_DEFINE_ENUM_CLASS(ScrollAxis, Horizontal, Vertical)

/// Moves its content, a child, by drags along its axis and by the wheel. Disable it to hold the content still.
class ScrollView final : public UiComponent, public IPointerTarget {
 public:
  Ref<UiRect> Content() const { return _content; }
  ScrollAxis Axis() const { return _axis; }
  void SetAxis(ScrollAxis axis) { _axis = axis; }

  /// Horizontally 0 is the left end; vertically 1 is the top.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  /// Scrolls no further than needed to show all of something in the content.
  void Reveal(const UiRect& item);
  void StopMoving();

  /// With the normalised position, once in every frame in which it changed.
  Event<float> OnScrolled;

  bool OnPointerDown(const PointerEvent& event) override;
  bool OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(const PointerEvent& event) override;

 private:
  void OnDisable() override;
  void OnLateUpdate() override;
  void Coast(float seconds);

  int AxisIndex() const { return _axis == ScrollAxis::Horizontal ? 0 : 1; }
  /// How much longer the content is than the view.
  float Slack() const;
  /// How far the content's lower or left edge lies beyond the view's.
  float Offset() const;
  void SetOffset(float offset);
  float InRange(float offset) const;

  Ref<UiRect> _content;
  ScrollAxis _axis = ScrollAxis::Vertical;

  bool _isDragged = false;
  float _draggedOffset = 0;
  float _lastOffset = 0;
  float _reportedPosition = -1;
  float _velocity = 0;

  BOOST_DESCRIBE_CLASS(ScrollView, (UiComponent), (), (), (_content, _axis))
};

}  // namespace Zendra::Vantorra::Platform
