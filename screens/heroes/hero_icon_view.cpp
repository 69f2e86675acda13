/*
 * Draws a hero in two layers, the visible picture and ground and a second pair used for the
 * unlock. Show takes a hero and subscribes to its changes, and both lead to the virtual
 * UpdateItem, so a derived tile refreshes along the same path. The picture arrives later than the
 * rest, through a task that checks whether its hero is still the one shown.
 */
#include "screens/heroes/hero_icon_view.h"

#include "commons/enums.h"
#include "commons/guards.h"
#include "foundation/loaders/character_picture_loaders.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/texture.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

// The first entry with the colour wins. Locked heroes are looked up under None, so the item
// backgrounds need an entry for None too.
template <class Entry>
const auto& BackgroundOf(const std::vector<Entry>& entries, CharacterColor color) {
  const auto entry = std::ranges::find(entries, color, &Entry::Color);
  if (entry == entries.end()) throw ArgumentException(fmt::format("There is no background for {}.", EnumName(color)));
  return entry->Background;
}

}  // namespace

REGISTER_TYPE(HeroCollectionListItemAssets);
REGISTER_TYPE(HeroIconView);

// The settings are set only by Initialize and are not among the described fields, so Initialize
// must have run before an icon is drawn.
const ColorSettings& HeroCollectionListItemAssets::ColorSettings() const {
  return Deref(_colorSettings, "The colour settings");
}

const std::shared_ptr<Texture>& HeroCollectionListItemAssets::GetItemBackground(CharacterColor color) const {
  return BackgroundOf(_listItemBackgrounds, color);
}

const std::shared_ptr<Sprite>& HeroCollectionListItemAssets::GetProgressBarBackground(CharacterColor color) const {
  return BackgroundOf(_progressBarBackgrounds, color);
}

void HeroIconView::Initialize(std::shared_ptr<HeroCollectionListItemAssets> assets) {
  _assets = std::move(assets);
  _uiMaterialSplit->Initialize();
}

void HeroIconView::Show(std::shared_ptr<Game::CharacterModel> characterModel) {
  VerifyNotNull(characterModel, "characterModel");
  // Clears the picture only for a different hero, so the last hero's face does not linger while
  // the new one loads, and a repeated Show does not flicker. The comparison has to come before the
  // move below.
  if (characterModel != _characterModel) SetPhoto(nullptr);
  _characterModel = std::move(characterModel);
  _modelChanges = _characterModel->PlayerCombatantChanged.Subscribe([this](const auto&, const auto&) { UpdateItem(); });
  UpdateItem();
  Owner().SetActive(true);
}

void HeroIconView::UpdateItem() {
  UpdateBackground();
  UpdatePhoto();
  UpdateUnlockableState(false, true);
}

void HeroIconView::UpdateUnlockableState(bool isUnlockable, bool isLocked) {
  ShowUnlockImages(false);
  // An unlockable hero gets burn 0.8 and tint 1, a locked one burn 1 and tint 1, and an owned one
  // burn 1 and tint 0.
  _burnMaterialProperties->SetValue(isUnlockable ? UnlockableBurn : 1);
  _tintMaterialProperties->SetValue(isUnlockable || isLocked ? 1 : 0);
}

const HeroCollectionListItemAssets& HeroIconView::ItemAssets() const { return Deref(_assets, "The icon's art"); }

CharacterColor HeroIconView::OwnedColor() const {
  return _characterModel->IsUnlocked() ? _characterModel->Owned().Color : CharacterColor::None;
}

void HeroIconView::ShowUnlockImages(bool value) {
  _unlockBackground->Owner().SetActive(value);
  _unlockPhoto->Owner().SetActive(value);
}

void HeroIconView::UpdateBackground() {
  const CharacterColor element = OwnedColor();
  _background->SetTexture(ItemAssets().GetItemBackground(element));
  // The lookup can give null for an element without settings, in which case the symbol is hidden
  // and its sprite cleared.
  const ColorSettingsItem* look = ItemAssets().ColorSettings()[element];
  _elementSymbol->Owner().SetActive(element != CharacterColor::None && look);
  _elementSymbol->SetSprite(look ? look->Icon : nullptr);
  // Uses the base colour even while the hero is locked, so the layer below already shows the
  // ground that goes with the blueprint.
  _unlockBackground->SetTexture(ItemAssets().GetItemBackground(_characterModel->Blueprint().BaseColor));
}

Task<> HeroIconView::UpdatePhoto() {
  // Keeps its own pointer to the hero across the wait. If the icon moves from hero A to hero B
  // before A's picture arrives, the pointers differ and the late picture is dropped.
  const auto hero = _characterModel;
  const auto photo = co_await _characterIconLoader->LoadAsync(hero->Blueprint().AssetId);
  if (!IsDestroyed() && hero == _characterModel) SetPhoto(photo);
}

void HeroIconView::SetPhoto(const std::shared_ptr<Texture>& photo) {
  _photo->SetTexture(photo);
  _unlockPhoto->SetTexture(photo);
}

}  // namespace Zendra::Vantorra::Game::Screens
