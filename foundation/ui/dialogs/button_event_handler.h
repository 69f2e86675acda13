#pragma once

#include <string>
#include <utility>

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
class Button;
}

namespace Zendra::Vantorra::Game {

enum class EventType { Default, SetScreen, SetScene };
BOOST_DESCRIBE_ENUM(EventType, Default, SetScreen, SetScene)

/// Makes a button publish its `CustomValue` as a `ButtonEventMessage`, load the scene of that name, or show a screen
/// of the legacy registry.
class ButtonEventHandler final : public Component {
 public:
  const std::string& CustomValue() const { return _customValue; }
  void SetCustomValue(std::string value) { _customValue = std::move(value); }

 private:
  void OnWake() override;
  void OnClick() const;

  /// By default the one on this object.
  Ref<Button> _button;
  EventType _eventType = EventType::Default;
  Ref<SceneObject> _screen;
  std::string _customValue;
  Subscription _click;

  BOOST_DESCRIBE_CLASS(ButtonEventHandler, (Component), (), (), (_button, _eventType, _screen, _customValue))
};

}  // namespace Zendra::Vantorra::Game
