/*
 * Shows heroes as pooled tiles in a grid and lets a tile unlock its hero. The list takes a tile
 * from the pool for each hero, gives it the model and the click handler, and later sorts or hides
 * tiles by finding them through that model. A tile refreshes its parts from the model and treats a
 * tap as either an unlock or a selection. An unlock plays its tweens first and changes the hero
 * when the longest has ended, or when the tile goes back to its pool before that.
 */
#include "screens/heroes/hero_collection_list.h"

#include <algorithm>

#include "commons/guards.h"
#include "foundation/core/log.h"
#include "foundation/core/sound_events.h"
#include "foundation/pools/pool_service.h"
#include "foundation/presentation/value_presentation.h"
#include "foundation/ui/controls/progress_bars.h"
#include "platform/assets/register_type.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/label.h"
#include "platform/ui/layout/layout_groups.h"
#include "platform/ui/widgets/button.h"
#include "screens/heroes/hero_presentation.h"
#include "services/characters/character_service.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

constexpr float TextFadeSeconds = 0.5f;
constexpr float TintSeconds = 0.15f;
// The longest of the three, so its end can stand for the end of the whole effect.
constexpr float BurnSeconds = 1;

Tween TweenToZero(Ref<MaterialProperties> properties, float seconds) {
  return TweenProperty(std::move(properties), &MaterialProperties::Value, &MaterialProperties::SetValue, 0.0f, seconds);
}

}  // namespace

REGISTER_TYPE(HeroCollectionListItem);
REGISTER_TYPE(HeroCollectionList);

void HeroCollectionListItem::Initialize(std::shared_ptr<HeroCollectionListItemAssets> assets) {
  HeroIconView::Initialize(std::move(assets));
  _starsBar->Initialize();
  _click = _itemButton->OnClick.Subscribe([this] { OnButtonClicked(); });
}

void HeroCollectionListItem::UpdateItem() {
  HeroIconView::UpdateItem();
  _textName->SetText(CharacterModel()->Blueprint().Name);
  Owner().SetTag(TagPrefix + CharacterModel()->Blueprint().AssetId);
  UpdateStars();
  UpdatePower();
  UpdateProgressBar();
  // Has to follow UpdateProgressBar, which works out _isUnlockable.
  UpdateUnlockableState(_isUnlockable, !CharacterModel()->IsUnlocked());
}

void HeroCollectionListItem::UpdateUnlockableState(bool isUnlockable, bool isLocked) {
  HeroIconView::UpdateUnlockableState(isUnlockable, isLocked);
  // An unlock fades this text to zero, so it is made opaque again before the tile is reused.
  _textUnlock->SetAlpha(1);
  _textUnlock->Owner().SetActive(_isUnlockable);
}

void HeroCollectionListItem::OnReturnedToPool() {
  Clicked = nullptr;
  Owner().SetTag({});
  // The tweens are stopped before the unlock is finished by hand, so the end of the burn cannot
  // finish it a second time.
  KillTweens(_textUnlock);
  KillTweens(_tintMaterialProperties);
  KillTweens(_burnMaterialProperties);
  // An unlock that was cut short is still carried out. This must come before the base class's
  // cleanup, because the update at its end still reads the tile's model.
  if (_heroBeingUnlocked) FinishUnlock();
  HeroIconView::OnReturnedToPool();
}

void HeroCollectionListItem::RebuildPowerLayout() { UiRect::Of(*_powerContainer).LayOutNow(); }

void HeroCollectionListItem::OnButtonClicked() {
  // While an unlock is playing, further taps neither start it again nor select the hero.
  if (_heroBeingUnlocked) return;
  if (_isUnlockable) return UnlockCharacter();
  // Copies, because the handler may send this tile back to its pool.
  if (const auto clicked = Clicked) clicked(std::shared_ptr(CharacterModel()));
}

void HeroCollectionListItem::UpdateStars() {
  const auto& combatant = CharacterModel()->PlayerCombatant();
  _starsBar->SetProgress(combatant ? combatant->Stars : 0);
  // A hero without a combatant of the player has no stars to show, so the whole bar is hidden
  // rather than left at zero.
  _starsBar->Owner().SetActive(combatant != nullptr);
}

void HeroCollectionListItem::UpdatePower() {
  const auto& combatant = CharacterModel()->PlayerCombatant();
  _textPower->SetText(combatant ? ToPresentation(combatant->Power) : "0");
  _powerContainer->SetActive(combatant != nullptr);
}

void HeroCollectionListItem::UpdateProgressBar() {
  const auto& hero = *CharacterModel();
  _progressBar->SetFillImage(ItemAssets().GetProgressBarBackground(OwnedColor()));
  _progressBar->SetTextColor(TokenTextColor());
  ShowTokenProgress(*_progressBar, hero, *_resourceService, *_characterService);
  // The bar itself is asked whether there are enough tokens, so it must have been filled by the
  // call above.
  _isUnlockable = !hero.IsUnlocked() && _progressBar->IsFilled();
}

Color HeroCollectionListItem::TokenTextColor() const {
  if (_isUnlockable) return Color::White();
  const Color color = Deref(ItemAssets().ColorSettings()[OwnedColor()], "The element's colours").TextColor;
  return CharacterModel()->IsUnlocked() ? color * TextColorMultiplier : color;
}

void HeroCollectionListItem::UnlockCharacter() {
  // Marks the tile as busy and keeps the hero that FinishUnlock will unlock.
  _heroBeingUnlocked = CharacterModel();
  PostSoundEvent("Hero_LevelUp");
  TweenAlpha(_textUnlock, 0, TextFadeSeconds).Then([this] { _textUnlock->Owner().SetActive(false); });
  TweenToZero(_tintMaterialProperties, TintSeconds);
  // The unlock images appear when the burn starts, and the end of the burn completes the unlock.
  TweenToZero(_burnMaterialProperties, BurnSeconds).WhenStarted([this] { ShowUnlockImages(true); }).Then([this] {
    FinishUnlock();
  });
}

void HeroCollectionListItem::FinishUnlock() {
  // Emptied at once, so the tile no longer counts as busy and a later return to the pool does not
  // unlock again.
  const auto hero = std::exchange(_heroBeingUnlocked, nullptr);
  _isUnlockable = false;
  try {
    _characterService->Unlocking().Unlock(*hero);
  } catch (const std::exception& error) {
    // A failure goes no further than the log. The update below then works from the model as it is,
    // so a hero that is still locked with a full bar can be tapped again.
    Log::Instance().Error(error);
  }
  UpdateItem();
  RebuildPowerLayout();
}

void HeroCollectionList::Terminate() { ReturnAllPoolables(std::exchange(_items, {})); }

void HeroCollectionList::UpdateAndShowHeroes(const CharacterModels& heroes) {
  // Adds to the tiles that are already there; a second call does not replace those of the first.
  for (const auto& hero : heroes) {
    const auto item = _poolService->GetObject<HeroCollectionListItem>({}, &_itemsContainer->Owner());
    // Kept before it is shown, so that Terminate also returns a tile whose Show has thrown.
    _items.push_back(VerifyNotNull(item, "item"));
    item->Show(hero);
    // Set on each tile taken from the pool, because the return to it clears the handler.
    item->Clicked = _itemClicked;
  }
  UpdateCollectionContainer();
  UpdateEmptyListInfo();
}

void HeroCollectionList::Sort(const CharacterModels& orderedHeroes) {
  int position = 0;
  for (const auto& hero : orderedHeroes) {
    // Only heroes that have a tile advance the position: for A, B and C without a tile for B, A
    // gets 0 and C gets 1.
    if (const auto item = ItemOf(hero)) item->Owner().SetSiblingIndex(position++);
  }
}

void HeroCollectionList::HideHeroes(const CharacterModels& heroes) {
  for (const auto& hero : heroes) {
    if (const auto item = ItemOf(hero)) item->Hide();
  }
  UpdateEmptyListInfo();
}

void HeroCollectionList::ShowAllHeroes() {
  for (const auto& item : _items) item->Owner().SetActive(true);
  UpdateEmptyListInfo();
}

Ref<HeroCollectionListItem> HeroCollectionList::ItemOf(const std::shared_ptr<CharacterModel>& hero) const {
  // Compares pointers, not ids, so the hero must be the very model that the tile was shown with.
  const auto found = std::ranges::find_if(_items, [&](const auto& item) { return item->CharacterModel() == hero; });
  return found == _items.end() ? nullptr : *found;
}

void HeroCollectionList::UpdateEmptyListInfo() {
  _emptyListInfo->SetActive(
      std::ranges::none_of(_items, [](const auto& item) { return item->Owner().IsActiveSelf(); }));
}

void HeroCollectionList::UpdateCollectionContainer() {
  // Hidden tiles count too. Eight tiles in two rows make 4 columns; with cells 100 wide and a
  // spacing of 10, the container becomes 440 wide and keeps its height.
  const float columns = static_cast<float>(_items.size()) / static_cast<float>(_numerOfRows);
  const float columnWidth = _gridLayout->Spacing().x + _gridLayout->CellSize().x;
  _itemsContainer->SetSizeDelta({columnWidth * columns, _itemsContainer->SizeDelta().y});
}

}  // namespace Zendra::Vantorra::Game::Screens
