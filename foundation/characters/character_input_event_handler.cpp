/*
 * Follows a press through the collider's three events and raises either a click or a hold for it.
 * The subscriptions last only while the component is enabled.
 */
#include "foundation/characters/character_input_event_handler.h"

#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/capsule_collider.h"
#include "platform/input/input.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(CharacterInputEventHandler);

void CharacterInputEventHandler::OnEnable() {
  const auto collider = Owner().GetComponent<CapsuleCollider>();
  if (!collider) return;
  _pointer += collider->Pressed.Subscribe([this] { OnPressed(); });
  _pointer += collider->Held.Subscribe([this] { OnHeld(); });
  _pointer += collider->Released.Subscribe([this] { OnReleased(); });
}

void CharacterInputEventHandler::OnDisable() {
  _pointer.Clear();
  // A press cut short by disabling must not end as a click after the component is enabled again.
  _isPressed = _isHold = false;
}

void CharacterInputEventHandler::OnPressed() {
  _isPressed = !SystemOf<Input>().IsPointerOverUi();
  _isHold = false;
  _pressStartTime = Time().Real;
}

void CharacterInputEventHandler::OnHeld() {
  // A press of exactly 0.5 seconds is not yet a hold. Once `_isHold` is set, later events of the
  // same press stop here.
  if (!_isPressed || _isHold || Time().Real - _pressStartTime <= TapThreshold) return;
  _isHold = true;
  OnHoldCallback();
}

void CharacterInputEventHandler::OnReleased() {
  const bool isClick = _isPressed && !_isHold;
  // Reset before the callback, so that its handlers find the press finished.
  _isPressed = _isHold = false;
  if (isClick) OnClickCallback();
}

}  // namespace Zendra::Vantorra::Game
