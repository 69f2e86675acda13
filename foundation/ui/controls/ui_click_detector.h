#pragma once

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/input/pointer_target.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Game {

/// Passes the pointer events of an interface element on. Positions and movements are in screen pixels.
class UIClickDetector final : public Component, public IPointerTarget {
 public:
  Event<> ClickCallback;
  Event<> PointerDownCallback;
  Event<> PointerUpCallback;
  Event<Vec2> BeginDraggingCallback;
  /// With the movement since the last step.
  Event<Vec2> DragCallback;
  Event<Vec2> EndDraggingCallback;

  bool OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool OnPointerClick(const PointerEvent& event) override;
  bool OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnDisable() override { _isDragging = false; }

  bool _isDragging = false;

  BOOST_DESCRIBE_CLASS(UIClickDetector, (Component), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
