#include "devtools/testing_room/ui/character_selector.h"

#include <algorithm>

#include "foundation/assets/asset_bundle_service.h"
#include "foundation/core/service_locator.h"
#include "foundation/loaders/character_picture_loaders.h"
#include "platform/assets/register_type.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game::DevTools {

namespace {

std::shared_ptr<Sprite> IconOf(const TestRoomData::AssetData& character) {
  if (character.Icon) return character.Icon;
  auto avatar = CharacterAvatarIconLoader(ServiceLocator<IAssetBundleService>::Service()).Load(character.AssetName);
  return avatar ? Sprite::FromTexture(std::move(avatar)) : nullptr;
}

void ShowEntry(CharacterEntry entry, Image& icon, Label& name) {
  name.SetText(entry ? entry->MenuName : "None");
  icon.SetSprite(entry ? IconOf(*entry) : nullptr);
  icon.Owner().SetActive(icon.GetSprite() != nullptr);
}

}  // namespace

REGISTER_TYPE(TestRoomCharacterSelectorButton);
REGISTER_TYPE(TestRoomCharacterSelectorWindow);
REGISTER_TYPE(TestRoomCharacterSelectorUI);

void TestRoomCharacterSelectorButton::Setup(CharacterEntry entry) {
  _assetData = entry;
  ShowEntry(entry, *_icon, *_nameLabel);
  if (entry) _buttonBackground->SetColor(GetColorByCharacterColor(entry->DefaultColor));
  _clicks = _button->OnClick.Subscribe([this] { OnClicked(_assetData); });
}

void TestRoomCharacterSelectorButton::SetSelected(CharacterEntry entry) {
  _selected->SetActive(entry == _assetData);
  _nameLabel->SetColor(entry == _assetData ? Color::Black() : Color::White());
}

Color TestRoomCharacterSelectorButton::GetColorByCharacterColor(CharacterColor color) const {
  const auto found = std::ranges::find(_buttonColorPresets, color, &ButtonColorPresets::CharacterColor);
  return (found == _buttonColorPresets.end() ? _buttonColorPresets.at(0) : *found).ButtonColor;
}

void TestRoomCharacterSelectorWindow::Setup(const TestRoomData::UIContext& context) {
  _clicks += _backButton->OnClick.Subscribe([this] { Close(); });
  CreateButton(nullptr);
  for (const CharacterEntry entry : context.Characters) CreateButton(entry);
  Close();
}

void TestRoomCharacterSelectorWindow::Open(CharacterEntry selected) {
  Owner().SetActive(true);
  for (const auto& button : _buttons) button->SetSelected(selected);
}

void TestRoomCharacterSelectorWindow::Close() { Owner().SetActive(false); }

void TestRoomCharacterSelectorWindow::CreateButton(CharacterEntry entry) {
  const auto& button = _buttons.emplace_back(Instantiate(_buttonTemplate, _buttonParent));
  button->Setup(entry);
  _clicks += button->OnClicked.Subscribe([this](CharacterEntry clicked) { OnButtonClicked(clicked); });
}

void TestRoomCharacterSelectorWindow::OnButtonClicked(CharacterEntry entry) {
  OnCharacterSelected(entry);
  Close();
}

void TestRoomCharacterSelectorUI::Setup(const TestRoomData::UIContext& context) {
  _window->Setup(context);
  _subscriptions +=
      _window->OnCharacterSelected.Subscribe([this](CharacterEntry entry) { OnCharacterSelected(entry); });
  _subscriptions += _button->OnClick.Subscribe([this] { OpenSelectionWindow(); });
  _subscriptions += _reloadButton->OnClick.Subscribe([this] { Reload(); });
}

void TestRoomCharacterSelectorUI::SetSelectedSlot(Ref<TestRoomCharacterSlot> slot) {
  _currentlyAffectsSlot = std::move(slot);
  DisplayData(_currentlyAffectsSlot->CurrentCharacter());
}

void TestRoomCharacterSelectorUI::OnCharacterSelected(CharacterEntry entry) {
  DisplayData(entry);
  if (_currentlyAffectsSlot) OnDropDownPicked(_currentlyAffectsSlot, entry);
}

void TestRoomCharacterSelectorUI::DisplayData(CharacterEntry entry) {
  _currentSelection = entry;
  ShowEntry(entry, *_selectedCharacterIcon, *_selectedCharacterName);
}

}  // namespace Zendra::Vantorra::Game::DevTools
