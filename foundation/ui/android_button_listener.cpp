#include "foundation/ui/android_button_listener.h"

#include "foundation/messaging/messages.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(BackKeyBlocker);

void AndroidButtonListener::Initialize() {
  _buttonEvents = _messengerService.Subscribe<ButtonEventMessage>(
      [this](const auto& message) { _isCombatClosePopupOpen = message.Id == OpenCloseCombatDialogMessage; },
      {.SurvivesUnsubscribeAll = true});
}

void AndroidButtonListener::Tick() {
  if (!SystemOf<Input>().WasBackPressed()) return;
  bool isBlocked = false, isLeavingBlocked = false;
  SystemOf<World>().Walk(Among::Active, [&](SceneObject& object) {
    if (const auto blocker = object.FindComponent<BackKeyBlocker>()) {
      isBlocked = true;
      isLeavingBlocked = !blocker->LetsBattleBeLeft();
    }
    return !isLeavingBlocked;
  });
  // The battle's screen stays below an end screen, where there is nothing left to give up.
  const bool hasEnded = _uiService.GetById("VictoryScreen") || _uiService.GetById("DefeatScreen");
  const bool isInBattle = !hasEnded && (_uiService.GetById("CombatHybrid") || _uiService.GetById("CombatClassic"));
  // Under a loading screen only the exit dialog may open; a pop would uncover what lies below.
  if (isLeavingBlocked || (isBlocked && !(isInBattle && !_isCombatClosePopupOpen))) return;
  if (isInBattle && !_isCombatClosePopupOpen) {
    _messengerService.Publish(ButtonEventMessage(OpenCloseCombatDialogMessage));
  } else {
    _isCombatClosePopupOpen = false;
    if (!_uiService.Pop()) OnBackAtRoot();
  }
}

}  // namespace Zendra::Vantorra::Game
