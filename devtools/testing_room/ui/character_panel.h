#pragma once

#include <vector>

#include "commons/event.h"
#include "devtools/testing_room/interaction_controller.h"
#include "devtools/testing_room/ui/action_buttons.h"
#include "devtools/testing_room/ui/character_selector.h"

namespace Zendra::Vantorra::Game::DevTools {

/// Goes on an object with a button.
class TestRoomColorButton final : public Component {
 public:
  Event<CharacterColor> Clicked;

 private:
  void OnWake() override;

  CharacterColor _combatantColor = CharacterColor::None;
  Subscription _clicks;

  BOOST_DESCRIBE_CLASS(TestRoomColorButton, (Component), (), (), (_combatantColor))
};

class TestRoomColorSelectorUI final : public Component {
 public:
  void InitializeButtons();
  void SetCharacter(Ref<TestRoomCharacterSlot> slot) { _currentCharacter = std::move(slot); }

 private:
  void Colorize(CharacterColor color);

  std::vector<Ref<TestRoomColorButton>> _buttons;
  Ref<TestRoomCharacterSlot> _currentCharacter;
  Subscriptions _clicks;

  BOOST_DESCRIBE_CLASS(TestRoomColorSelectorUI, (Component), (), (), (_buttons))
};

/// The panel of the selected slot. Its three parts lie below it, and it hides while no slot is selected.
class TestRoomCharacterUI final : public Component {
 public:
  void Setup(const TestRoomData::UIContext& context, TestRoomInteractionController& interaction);
  void SetSlotSelected(const Ref<TestRoomCharacterSlot>& slot);
  TestRoomCharacterSelectorUI& CharacterSelector() const { return *_characterSelector; }

 private:
  void HideUI(bool hidden);

  Ref<TestRoomCharacterSelectorUI> _characterSelector;
  Ref<TestRoomColorSelectorUI> _colorSelector;
  Ref<TestRoomButtonController> _buttonController;
  Subscription _selections;

  BOOST_DESCRIBE_CLASS(TestRoomCharacterUI, (Component), (), (),
                       (_characterSelector, _colorSelector, _buttonController))
};

}  // namespace Zendra::Vantorra::Game::DevTools
