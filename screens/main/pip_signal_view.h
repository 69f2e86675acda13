#pragma once

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/container/injected.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game {
class PipService;
}

namespace Zendra::Vantorra::Game::Screens {

/// Puts a dot on a button when a hero can be unlocked, until that button is pressed.
class SimplePipSignalView final : public Component {
  void OnEnable() override;
  void OnDisable() override { _pipNotificationAdded.Dispose(); }
  void CheckShowPipSignal();
  void InstantiatePipSignal();
  void HidePipSignal();

  Ref<SceneObject> _pipSignalTemplate;
  Ref<Button> _button;

  Injected<PipService> _pipService;
  Ref<SceneObject> _pipSignal;
  Subscription _pipNotificationAdded;
  Subscription _click;

  BOOST_DESCRIBE_CLASS(SimplePipSignalView, (Component), (), (), (_pipSignalTemplate, _button))
};

}  // namespace Zendra::Vantorra::Game::Screens
