/*
 * Turns pointer events into a press that shows at once and an action that runs on the click. A
 * press takes the depth to 1 through Sink, and once the pointer is up or gone OnUpdate lets it run
 * back to 0. Clicks go through OnSubmit, the one place that checks for interactability and plays
 * the sound before the subclass's Act.
 */
#include "platform/ui/widgets/button.h"

#include "platform/assets/register_type.h"
#include "platform/input/input.h"
#include "platform/ui/theme.h"

namespace Zendra::Vantorra::Platform {

namespace {

constexpr float RiseSeconds = 0.12f;
constexpr float SinkDistance = 4;
/// A small widget shrinks by this fraction, a large one by these units.
constexpr float SinkFraction = 0.06f;
constexpr float SinkUnits = 14;

}  // namespace

REGISTER_TYPE(Button);

void Pressable::SetInteractable(bool interactable) {
  _interactable = interactable;
  ShowInteractable();
}

bool Pressable::OnPointerDown(const PointerEvent&) {
  _isPressed = _interactable;
  if (_isPressed && _sinks) Sink(1);
  return true;
}

void Pressable::OnPointerUp(const PointerEvent&) { _isPressed = false; }

void Pressable::OnPointerExit(const PointerEvent&) { _isPressed = false; }

bool Pressable::OnPointerClick(const PointerEvent&) {
  OnSubmit();
  return true;
}

void Pressable::OnSubmit() {
  if (!_interactable) return;
  if (!_sound.empty()) SystemOf<Input>().OnWidgetSound(_sound);
  Act();
}

void Pressable::OnDisable() {
  _isPressed = false;
  // Skips the rise of OnUpdate, so the look is level again before the object is next shown.
  if (_depth > 0) Sink(0);
}

void Pressable::OnUpdate() {
  if (_depth > 0 && !_isPressed) Sink(MoveTowards(_depth, 0, Time().UnscaledDelta / RiseSeconds));
}

void Pressable::Sink(float depth) {
  _depth = depth;
  UiRect& area = Area();
  // A 100 by 40 widget shrinks by min(0.06, 14 / 100) = 0.06, a 700 wide one by 14 / 700 = 0.02.
  // The 1 keeps an empty area from dividing by zero.
  const float shrink = std::min(SinkFraction, SinkUnits / std::max({area.Width(), area.Height(), 1.0f}));
  area.SetLook({{0, -SinkDistance * depth}, 1 - shrink * depth});
}

void Button::ShowInteractable() {
  const auto face = _face ? _face : Owner().GetComponent<Drawable>();
  if (!face || !_greysOut) return;
  face->SetStandInColor(IsInteractable() ? std::nullopt : std::optional(Theme::Current()->Disabled()));
}

}  // namespace Zendra::Vantorra::Platform
