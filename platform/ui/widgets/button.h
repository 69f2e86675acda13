#pragma once

#include <string>

#include "commons/event.h"
#include "platform/input/pointer_target.h"
#include "platform/ui/drawable.h"

namespace Zendra::Vantorra::Platform {

/// A widget that sinks under the pointer and acts when it is clicked.
class Pressable : public UiComponent, public IPointerTarget {
 public:
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);

  bool OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  bool OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;

 protected:
  void OnEnable() override { ShowInteractable(); }
  void OnDisable() override;
  virtual void Act() = 0;
  virtual void ShowInteractable() {}

 private:
  void OnUpdate() override;
  void Sink(float depth);

  bool _interactable = true;
  bool _sinks = true;
  std::string _sound = "Tap";

  bool _isPressed = false;
  float _depth = 0;

  BOOST_DESCRIBE_CLASS(Pressable, (UiComponent), (), (), (_interactable, _sinks, _sound))
};

/// While it is not interactable it still takes presses and swallows clicks, and its face is grey.
class Button : public Pressable {
 public:
  Event<> OnClick;

 private:
  void Act() override { OnClick(); }
  void ShowInteractable() override;

  /// By default the first drawable of its own object.
  Ref<Drawable> _face;
  bool _greysOut = true;

  BOOST_DESCRIBE_CLASS(Button, (Pressable), (), (), (_face, _greysOut))
};

}  // namespace Zendra::Vantorra::Platform
