/*
 * Declares a switch that leaves its on or off state to the toggle widget and adds only the knob's
 * place and the colours.
 */
#pragma once

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/toggle.h"

namespace Zendra::Vantorra::Game::Screens {

/// A switch whose knob slides.
class AutoCompleteToggle final : public Component {
 public:
  bool IsOn() const { return _toggle->IsOn(); }
  /// Places the knob at once.
  void ChangeToggle(bool value);
  void SetToggleInteractive(bool value);

  // Carries the new state as the slide begins, not when it ends.
  Event<bool> OnAutoToggleChanged;

 private:
  void OnWake() override;
  void OnChangeToggle(bool value);
  void SwitchColor();

  Ref<Toggle> _toggle;
  // This and the knob's image may be left empty, and are then not coloured.
  Ref<Image> _toggleImage;
  /// The knob.
  Ref<UiRect> _target;
  Ref<Image> _targetImage;
  // For slides only; ChangeToggle does not use it.
  float _duration = 0.2f;
  Vec2 _onPosition{0};
  Vec2 _offPosition{0};
  Color _onColor = Color::White();
  Color _offColor = Color::White();
  Color _disableColor = Color::White();
  // Kept as a member so that listening lasts as long as the component.
  Subscription _changes;

  BOOST_DESCRIBE_CLASS(AutoCompleteToggle, (Component), (), (),
                       (_toggle, _toggleImage, _target, _targetImage, _duration, _onPosition, _offPosition, _onColor,
                        _offColor, _disableColor))
};

}  // namespace Zendra::Vantorra::Game::Screens
