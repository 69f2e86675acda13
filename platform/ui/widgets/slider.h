#pragma once

#include "commons/event.h"
#include "platform/input/pointer_target.h"
#include "platform/ui/ui_rect.h"

namespace Zendra::Vantorra::Platform {

/// A value in a range, shown by how much of its parent the fill covers. A bar is a slider that is not interactable.
class Slider final : public UiComponent, public IPointerTarget {
 public:
  float Value() const { return _value; }
  /// Clamped to the range.
  void SetValue(float value);
  float Min() const { return _min; }
  void SetMin(float min);
  float Max() const { return _max; }
  void SetMax(float max);
  void SetWholeNumbers(bool wholeNumbers);
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  /// After every change, also one made by code.
  Event<float> OnChanged;

  bool OnPointerDown(const PointerEvent& event) override;
  bool OnPointerClick(const PointerEvent&) override { return _interactable; }
  bool OnBeginDrag(const PointerEvent&) override { return _interactable; }
  void OnDrag(const PointerEvent& event) override;
  void OnFieldsAnimated() override { ShowValue(); }

 private:
  void OnWake() override { ShowValue(); }
  void ShowValue();

  float _min = 0;
  float _max = 1;
  float _value = 0;
  bool _wholeNumbers = false;
  bool _interactable = true;
  Ref<UiRect> _fill;
  Ref<UiRect> _handle;

  BOOST_DESCRIBE_CLASS(Slider, (UiComponent), (), (),
                       (_min, _max, _value, _wholeNumbers, _interactable, _fill, _handle))
};

}  // namespace Zendra::Vantorra::Platform
