#include "devtools/testing_room/ui/character_panel.h"

#include "platform/assets/register_type.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game::DevTools {

REGISTER_TYPE(TestRoomColorButton);
REGISTER_TYPE(TestRoomColorSelectorUI);
REGISTER_TYPE(TestRoomCharacterUI);

void TestRoomColorButton::OnWake() {
  _clicks = Owner().GetComponent<Button>()->OnClick.Subscribe([this] { Clicked(_combatantColor); });
}

void TestRoomColorSelectorUI::InitializeButtons() {
  for (const auto& button : _buttons) {
    _clicks += button->Clicked.Subscribe([this](CharacterColor color) { Colorize(color); });
  }
}

void TestRoomColorSelectorUI::Colorize(CharacterColor color) {
  if (_currentCharacter) _currentCharacter->SetColor(color);
}

void TestRoomCharacterUI::Setup(const TestRoomData::UIContext& context, TestRoomInteractionController& interaction) {
  _buttonController->Setup(context);
  _colorSelector->InitializeButtons();
  _characterSelector->Setup(context);
  SetSlotSelected(nullptr);
  _selections = interaction.OnSelectedSlotChanged.Subscribe([this](auto slot) { SetSlotSelected(slot); });
}

void TestRoomCharacterUI::SetSlotSelected(const Ref<TestRoomCharacterSlot>& slot) {
  HideUI(!slot);
  if (!slot) return;
  _characterSelector->SetSelectedSlot(slot);
  _colorSelector->SetCharacter(slot);
  _buttonController->SetCharacter(slot);
}

void TestRoomCharacterUI::HideUI(bool hidden) { Owner().SetActive(!hidden); }

}  // namespace Zendra::Vantorra::Game::DevTools
