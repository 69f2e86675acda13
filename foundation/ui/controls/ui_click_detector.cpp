/*
 * Turns pointer events into callbacks, with one flag held from the start to the end of a drag to
 * tell clicks from drags.
 */
#include "foundation/ui/controls/ui_click_detector.h"

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(UIClickDetector);

bool UIClickDetector::OnPointerDown(const PointerEvent&) {
  PointerDownCallback();
  return true;
}

void UIClickDetector::OnPointerUp(const PointerEvent&) { PointerUpCallback(); }

bool UIClickDetector::OnPointerClick(const PointerEvent&) {
  // A click that arrives while a drag is open raises no callback, though the method still returns
  // true.
  if (!_isDragging) ClickCallback();
  return true;
}

bool UIClickDetector::OnBeginDrag(const PointerEvent& event) {
  _isDragging = true;
  BeginDraggingCallback(event.Position);
  return true;
}

void UIClickDetector::OnDrag(const PointerEvent& event) { DragCallback(event.Delta); }

void UIClickDetector::OnEndDrag(const PointerEvent& event) {
  _isDragging = false;
  EndDraggingCallback(event.Position);
}

}  // namespace Zendra::Vantorra::Game
