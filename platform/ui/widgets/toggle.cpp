/*
 * Holds an on or off state, shows it by activating one of two objects, and switches off the rest
 * of its group when it comes on. The others report their change before this one does.
 */
#include "platform/ui/widgets/toggle.h"

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(Toggle);
REGISTER_TYPE(ToggleGroup);

void Toggle::SetIsOn(bool isOn) {
  if (std::exchange(_isOn, isOn) == isOn) return;
  ShowState();
  if (const auto group = Owner().GetComponentInParents<ToggleGroup>(); group && isOn) {
    for (const auto& other : group->Owner().GetComponentsInChildren<Toggle>(Among::All)) {
      // Toggles that belong to a group nested below this one are left alone. The calls pass false,
      // so they don't walk the group again.
      if (other && other != this && other->Owner().GetComponentInParents<ToggleGroup>() == group) other->SetIsOn(false);
    }
  }
  OnChanged(isOn);
}

bool Toggle::OnPointerDown(const PointerEvent& event) { return IsInteractable() && Pressable::OnPointerDown(event); }

bool Toggle::OnPointerClick(const PointerEvent& event) { return IsInteractable() && Pressable::OnPointerClick(event); }

void Toggle::Act() {
  const auto group = Owner().GetComponentInParents<ToggleGroup>();
  // In a group that doesn't allow none, a click on the toggle that is on changes nothing.
  if (!_isOn || !group || group->AllowsNone()) SetIsOn(!_isOn);
}

void Toggle::ShowState() {
  if (_whenOn) _whenOn->SetActive(_isOn);
  if (_whenOff) _whenOff->SetActive(!_isOn);
}

}  // namespace Zendra::Vantorra::Platform
