#pragma once

#include <utility>

#include "commons/event.h"
#include "foundation/messaging/bus_message.h"
#include "foundation/ui/ui_base.h"
#include "platform/core/color.h"
#include "platform/core/curve.h"

namespace Zendra::Vantorra::Platform {
class Image;
}

namespace Zendra::Vantorra::Game {

/// Shown while the client waits for the server.
class SpinnerOverlay final : public UiBase {
  void OnWake() override;

  Ref<SceneObject> _icon;
  float _spinnerFullCircleDuration = 3;

  BOOST_DESCRIBE_CLASS(SpinnerOverlay, (UiBase), (), (), (_icon, _spinnerFullCircleDuration))
};

struct FlashScreenMessage : SimpleBusMessageBase {
  FlashScreenMessage(Platform::Color color, float duration, Platform::Curve curve)
      : Color(color), Duration(duration), Curve(std::move(curve)) {}

  Platform::Color Color;
  float Duration;
  /// The strength of the flash over 0..1.
  Platform::Curve Curve;
};

/// Flashes the whole screen for each `FlashScreenMessage`.
class FullScreenFlash final : public Component {
  void OnEnable() override;
  void OnDisable() override { _messages.Dispose(); }
  Routine Flash(FlashScreenMessage message);

  Ref<Image> _image;
  Subscription _messages;

  BOOST_DESCRIBE_CLASS(FullScreenFlash, (Component), (), (), (_image))
};

}  // namespace Zendra::Vantorra::Game
