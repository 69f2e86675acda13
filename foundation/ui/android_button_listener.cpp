#include "foundation/ui/android_button_listener.h"

#include "foundation/messaging/messages.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/ui/ui_service.h"
#include "platform/input/input.h"

namespace Zendra::Vantorra::Game {

void AndroidButtonListener::Initialize() {
  _buttonEvents = _messengerService.Subscribe<ButtonEventMessage>(
      [this](const auto& message) { _isCombatClosePopupOpen = message.Id == OpenCloseCombatDialogMessage; },
      {.SurvivesUnsubscribeAll = true});
}

void AndroidButtonListener::Tick() {
  if (!SystemOf<Input>().WasBackPressed()) return;
  const bool isInBattle = _uiService.GetById("CombatHybrid") || _uiService.GetById("CombatClassic");
  if (isInBattle && !_isCombatClosePopupOpen) {
    _messengerService.Publish(ButtonEventMessage(OpenCloseCombatDialogMessage));
  } else {
    _isCombatClosePopupOpen = false;
    _uiService.Pop();
  }
}

}  // namespace Zendra::Vantorra::Game
