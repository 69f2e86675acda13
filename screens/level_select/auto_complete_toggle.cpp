/*
 * Moves the knob and colours it to match the toggle, sliding when the toggle reports a change and
 * jumping when ChangeToggle sets it.
 */
#include "screens/level_select/auto_complete_toggle.h"

#include "platform/assets/register_type.h"
#include "platform/tween/ui_tweens.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(AutoCompleteToggle);

void AutoCompleteToggle::OnWake() {
  _changes = _toggle->OnChanged.Subscribe([this](bool value) { OnChangeToggle(value); });
}

void AutoCompleteToggle::ChangeToggle(bool value) {
  _toggle->SetIsOn(value);
  // A slide still under way would carry the knob off again.
  KillTweens(&_target->Owner());
  _target->SetAnchoredPosition(value ? _onPosition : _offPosition);
  SwitchColor();
}

void AutoCompleteToggle::SetToggleInteractive(bool value) {
  _toggle->SetInteractable(value);
  SwitchColor();
}

void AutoCompleteToggle::OnChangeToggle(bool value) {
  KillTweens(&_target->Owner());
  // The colour changes only when the knob arrives, while listeners are told at once.
  TweenAnchoredPosition(_target, value ? _onPosition : _offPosition, _duration).Then([this] { SwitchColor(); });
  OnAutoToggleChanged(value);
}

void AutoCompleteToggle::SwitchColor() {
  // Being disabled outweighs on and off.
  const Color color = !_toggle->IsInteractable() ? _disableColor : IsOn() ? _onColor : _offColor;
  if (_toggleImage) _toggleImage->SetColor(color);
  if (_targetImage) _targetImage->SetColor(color);
}

}  // namespace Zendra::Vantorra::Game::Screens
