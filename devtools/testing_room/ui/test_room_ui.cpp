/*
 * Joins the panels of the test room into one set of events. Setup first prepares the character
 * panel, the environment menu and the buttons, then forwards what is picked in them to the events
 * of TestRoomUI, so listeners need not know which widget was used.
 */
#include "devtools/testing_room/ui/test_room_ui.h"

#include <functional>

#include "devtools/testing_room/ui/character_panel.h"
#include "devtools/testing_room/ui/room_controls.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::DevTools {

REGISTER_TYPE(TestRoomUI);

void TestRoomUI::Setup(const TestRoomData::UIContext& context, TestRoomInteractionController& interaction) {
  _characterUI->Setup(context, interaction);
  _environmentUI->Setup(context.EnvironmentNames);
  _buttons->Setup();

  // std::cref hands over the event itself instead of a copy, so a pick also reaches listeners that
  // subscribe after Setup.
  _subscriptions += _characterUI->CharacterSelector().OnDropDownPicked.Subscribe(std::cref(OnCharacterSelected));
  _subscriptions += _environmentUI->OnDropDownPicked.Subscribe(std::cref(OnEnvironmentSelected));
  _subscriptions += _buttons->OnActiveTeamSet.Subscribe(std::cref(OnTeamChanged));
  _subscriptions += _buttons->OnAutoCombatSet.Subscribe(std::cref(OnAutoCombatSet));
  _subscriptions += _buttons->OnTimeOffsetChanged.Subscribe(std::cref(OnTimeOffsetChanged));
  _subscriptions += _formationUI->OnChanged.Subscribe(std::cref(OnFormationChanged));
  _subscriptions += OnCharacterSelected.Subscribe([this](auto, auto) { _buttons->SwitchAutoCombatOff(); });
}

void TestRoomUI::SetSlotSelected(const Ref<TestRoomCharacterSlot>& slot) { _characterUI->SetSlotSelected(slot); }

}  // namespace Zendra::Vantorra::Game::DevTools
