#pragma once

#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Platform {

/// Of the toggles below this object, one at most is on.
class ToggleGroup final : public Component {
 public:
  /// Whether the player may switch off the one that is on.
  bool AllowsNone() const { return _allowNone; }

 private:
  bool _allowNone = false;

  BOOST_DESCRIBE_CLASS(ToggleGroup, (Component), (), (), (_allowNone))
};

/// On or off. While it is not interactable, the pointer passes on to its parents.
class Toggle final : public Pressable {
 public:
  bool IsOn() const { return _isOn; }
  void SetIsOn(bool isOn);

  /// After every change, also one made by code.
  Event<bool> OnChanged;

  bool OnPointerDown(const PointerEvent& event) override;
  bool OnPointerClick(const PointerEvent& event) override;

 private:
  void OnWake() override { ShowState(); }
  void Act() override;
  void ShowState();

  bool _isOn = false;
  Ref<SceneObject> _whenOn;
  Ref<SceneObject> _whenOff;

  BOOST_DESCRIBE_CLASS(Toggle, (Pressable), (), (), (_isOn, _whenOn, _whenOff))
};

}  // namespace Zendra::Vantorra::Platform
