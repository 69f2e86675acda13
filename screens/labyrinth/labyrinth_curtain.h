#pragma once

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "foundation/ui/android_button_listener.h"
#include "platform/container/injected.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game::Screens {

class ILabyrinthService;

/// Parts the main screen's sky to bare a map, and closes it whenever there is none, so also between two maps. The back
/// key leaves a map as its button does, once nothing is open above the main screen.
class LabyrinthCurtain final : public Component {
  void OnWake() override;
  void OnLateUpdate() override;

  Ref<UiGroup> _sky;
  /// What the main screen shows in the place of a map.
  Ref<SceneObject> _islands;
  Ref<Button> _leaveButton;
  float _openingSeconds = 0.3f;
  Injected<ILabyrinthService> _labyrinthService;
  Injected<AndroidButtonListener> _backKey;
  Subscription _leaveClick;
  Subscription _backAtRoot;

  BOOST_DESCRIBE_CLASS(LabyrinthCurtain, (Component), (), (), (_sky, _islands, _leaveButton, _openingSeconds))
};

}  // namespace Zendra::Vantorra::Game::Screens
