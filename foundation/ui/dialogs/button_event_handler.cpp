/*
 * Reacts to a button click according to the configured event type. On wake it finds the button and
 * subscribes; on a click it plays a sound, then publishes a message, shows a screen or loads a
 * scene.
 */
#include "foundation/ui/dialogs/button_event_handler.h"

#include <fmt/format.h>

#include "foundation/core/service_locator.h"
#include "foundation/core/sound_events.h"
#include "foundation/messaging/messages.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/scenes/scene_service.h"
#include "foundation/ui/legacy/screen_registry.h"
#include "platform/assets/register_type.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(ButtonEventHandler);

void ButtonEventHandler::OnWake() {
  // A button that is already set is kept, so it may sit on another object.
  if (!_button) _button = Owner().GetComponent<Button>();
  _click = _button->OnClick.Subscribe([this] { OnClick(); });
}

void ButtonEventHandler::OnClick() const {
  PostSoundEvent("UI_Default_Button");
  switch (_eventType) {
    case EventType::Default:
      return ServiceLocator<IMessengerService>::Service().Publish(ButtonEventMessage(_customValue));
    case EventType::SetScreen: return ServiceLocator<Legacy::IUiService>::Service().Screens().Show(_screen->Name());
    case EventType::SetScene: return ServiceLocator<ISceneService>::Service().LoadScene(_customValue);
  }
  // The cases all return, so this is reached only with a value outside the enum, such as 3.
  throw ArgumentOutOfRangeException(fmt::format("Invalid event type {0}", static_cast<int>(_eventType)));
}

}  // namespace Zendra::Vantorra::Game
