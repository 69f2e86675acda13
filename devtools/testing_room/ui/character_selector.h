#pragma once

#include <vector>

#include "commons/event.h"
#include "devtools/testing_room/character_slot.h"
#include "devtools/testing_room/test_room_data.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game::DevTools {

/// One character, or "None", in the window.
class TestRoomCharacterSelectorButton final : public Component {
 public:
  struct ButtonColorPresets {
    Vantorra::CharacterColor CharacterColor = Vantorra::CharacterColor::None;
    Color ButtonColor;

    BOOST_DESCRIBE_CLASS(ButtonColorPresets, (), (CharacterColor, ButtonColor), (), ())
  };

  void Setup(CharacterEntry entry);
  void SetSelected(CharacterEntry entry);

  Event<CharacterEntry> OnClicked;

 private:
  /// The first preset serves for a colour that has none.
  Color GetColorByCharacterColor(CharacterColor color) const;

  Ref<Button> _button;
  Ref<Image> _buttonBackground;
  Ref<SceneObject> _selected;
  Ref<Image> _icon;
  Ref<Label> _nameLabel;
  std::vector<ButtonColorPresets> _buttonColorPresets;

  CharacterEntry _assetData = nullptr;
  Subscription _clicks;

  BOOST_DESCRIBE_CLASS(TestRoomCharacterSelectorButton, (Component), (), (),
                       (_button, _buttonBackground, _selected, _icon, _nameLabel, _buttonColorPresets))
};

class TestRoomCharacterSelectorWindow final : public Component {
 public:
  void Setup(const TestRoomData::UIContext& context);
  void Open(CharacterEntry selected);
  void Close();

  Event<CharacterEntry> OnCharacterSelected;

 private:
  void CreateButton(CharacterEntry entry);
  void OnButtonClicked(CharacterEntry entry);

  Ref<Button> _backButton;
  Ref<SceneObject> _buttonParent;
  Ref<TestRoomCharacterSelectorButton> _buttonTemplate;

  std::vector<Ref<TestRoomCharacterSelectorButton>> _buttons;
  Subscriptions _clicks;

  BOOST_DESCRIBE_CLASS(TestRoomCharacterSelectorWindow, (Component), (), (),
                       (_backButton, _buttonParent, _buttonTemplate))
};

/// Shows who stands on a slot, and lets that character be replaced or loaded again.
class TestRoomCharacterSelectorUI final : public Component {
 public:
  void Setup(const TestRoomData::UIContext& context);
  void SetSelectedSlot(Ref<TestRoomCharacterSlot> slot);

  Event<Ref<TestRoomCharacterSlot>, CharacterEntry> OnDropDownPicked;

 private:
  void OpenSelectionWindow() { _window->Open(_currentSelection); }
  void Reload() { OnCharacterSelected(_currentSelection); }
  void OnCharacterSelected(CharacterEntry entry);
  void DisplayData(CharacterEntry entry);

  Ref<Button> _button;
  Ref<Button> _reloadButton;
  Ref<TestRoomCharacterSelectorWindow> _window;
  Ref<Label> _selectedCharacterName;
  Ref<Image> _selectedCharacterIcon;

  CharacterEntry _currentSelection = nullptr;
  Ref<TestRoomCharacterSlot> _currentlyAffectsSlot;
  Subscriptions _subscriptions;

  BOOST_DESCRIBE_CLASS(TestRoomCharacterSelectorUI, (Component), (), (),
                       (_button, _reloadButton, _window, _selectedCharacterName, _selectedCharacterIcon))
};

}  // namespace Zendra::Vantorra::Game::DevTools
