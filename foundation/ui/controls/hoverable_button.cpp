/*
 * Tells a click from a hold by a timer that each press restarts. If the timer runs out, the hover
 * starts and the click is withheld; a click event or the pointer's exit stops the timer.
 */
#include "foundation/ui/controls/hoverable_button.h"

#include "platform/assets/register_type.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(HoverableButton);

bool HoverableButton::OnPointerDown(const PointerEvent& event) {
  // The flag outlasts the hover, so a new press must clear it before it can click.
  _hasStartedHover = false;
  _hoverWait.Stop();
  _hoverWait = StartRoutine(WaitForHover());
  return Button::OnPointerDown(event);
}

bool HoverableButton::OnPointerClick(const PointerEvent& event) {
  if (AllowClick()) Button::OnPointerClick(event);
  EndHover();
  return true;
}

void HoverableButton::OnPointerExit(const PointerEvent& event) {
  Button::OnPointerExit(event);
  EndHover();
}

Routine HoverableButton::WaitForHover() {
  co_await RealDelay(std::chrono::duration<double>(HoverDelay));
  _hasStartedHover = true;
  HoverStarted();
}

void HoverableButton::EndHover() {
  _hoverWait.Stop();
  if (_hasStartedHover) HoverEnded();
}

}  // namespace Zendra::Vantorra::Game
