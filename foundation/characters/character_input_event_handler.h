#pragma once

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Game {

/// Tells taps from holds on the collider of its object. Presses that begin over the interface do not count.
class CharacterInputEventHandler final : public Component {
 public:
  /// A longer press is a hold. In seconds of real time, since a battle's speed must not hurry the player's finger.
  static constexpr double TapThreshold = 0.5;

  Event<> OnClickCallback;
  /// Once, while the press still lasts.
  Event<> OnHoldCallback;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPressed();
  void OnHeld();
  void OnReleased();

  Subscriptions _pointer;
  bool _isPressed = false;
  bool _isHold = false;
  double _pressStartTime = 0;

  BOOST_DESCRIBE_CLASS(CharacterInputEventHandler, (Component), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
