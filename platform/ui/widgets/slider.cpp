/*
 * Keeps a number within a range and shows it through the horizontal anchors of a fill and a
 * handle, either of which may be absent. Pointer input becomes a fraction of the track and ends in
 * SetValue, as do changes of the range, so rounding, clamping and the event happen in one place.
 */
#include "platform/ui/widgets/slider.h"

#include "platform/assets/register_type.h"
#include "platform/ui/canvas.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(Slider);

void Slider::SetValue(float value) {
  value = std::max(_min, std::min(_max, _wholeNumbers ? std::round(value) : value));
  const bool isChanged = std::exchange(_value, value) != value;
  // Needed even for an unchanged value: when the maximum goes from 10 to 20, a value of 5 stays
  // but its fraction drops from 0.5 to 0.25.
  ShowValue();
  if (isChanged) OnChanged(value);
}

void Slider::SetMin(float min) {
  _min = min;
  SetValue(_value);
}

void Slider::SetMax(float max) {
  _max = max;
  SetValue(_value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  _wholeNumbers = wholeNumbers;
  SetValue(_value);
}

bool Slider::OnPointerDown(const PointerEvent& event) {
  OnDrag(event);
  return _interactable;
}

void Slider::OnDrag(const PointerEvent& event) {
  const auto canvas = Canvas::Of(Owner());
  if (!_interactable || !canvas) return;
  // The handle's anchors are fractions of its parent, so the pointer must be measured against that
  // same rectangle for the handle to follow it.
  const Rect track = canvas->ScreenRectOf(_handle ? *_handle->ParentRect() : Area());
  SetValue(Lerp(_min, _max, InverseLerp(track.Min.x, track.Max().x, event.Position.x)));
}

void Slider::ShowValue() {
  const float fraction = InverseLerp(_min, _max, _value);
  if (_fill) _fill->SetAnchors({0, _fill->AnchorMin().y}, {fraction, _fill->AnchorMax().y});
  if (_handle) _handle->SetAnchors({fraction, _handle->AnchorMin().y}, {fraction, _handle->AnchorMax().y});
}

}  // namespace Zendra::Vantorra::Platform
