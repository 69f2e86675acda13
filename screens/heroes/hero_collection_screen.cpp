/*
 * Feeds one sorted vector of heroes to both the tile list and the owned count. The sorter holds
 * that vector and sorts it in place. A sort click or a change to a hero runs the sorter first and
 * passes its result to the list second, so the tiles get the new order. A click passed on by a
 * tile stores the hero's id in the global state, and the hero screen reads it there.
 */
#include "screens/heroes/hero_collection_screen.h"

#include <algorithm>
#include <tuple>

#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "screens/heroes/hero_presentation.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(HeroCollectionScreenStateFactory);
REGISTER_TYPE(HeroCollectionScreen);

HeroCollectionSorter::HeroCollectionSorter(CharacterModels heroes, IResourceService& resourceService)
    : _playerCharacters(std::move(heroes)), _resourceService(resourceService) {
  SortHeroes();
}

void HeroCollectionSorter::ToggleSorting() {
  _isByStars = !_isByStars;
  SortHeroes();
}

void HeroCollectionSorter::SortHeroes() {
  const auto rank = [this](const std::shared_ptr<CharacterModel>& hero) {
    const auto& owned = hero->PlayerCombatant();
    // Fields are compared left to right, larger first. With A at 3 stars and 900 power and B at 4
    // stars and 500 power, B leads by stars, but A leads by power, as stars then count as 0 for
    // both. Locked heroes without a combatant tie on stars and power, so their tokens decide.
    return std::tuple(hero->IsUnlocked(), owned && _isByStars ? owned->Stars : 0, owned ? owned->Power : FixedPoint(),
                      TokensOf(*hero, _resourceService)->Amount(), _isByStars ? "" : hero->Blueprint().Name);
  };
  std::ranges::stable_sort(_playerCharacters, std::greater(), rank);
}

void HeroCollectionScreen::InitializeInternal(HeroCollectionScreenState&) {
  RegisterCloseButton(_backButton);
  RegisterHomeButton(_homeButton);
  _sortClick = _sortButton->OnClick.Subscribe([this] { OnSortButtonClicked(); });

  const auto& heroes = _collectionSorter.emplace(_characterService->GetHeroes(), *_resourceService).PlayerCharacters();
  _collectionList->Initialize([this](const auto& hero) { OnListItemClicked(*hero); });
  UpdateCollectionAmountText(heroes);
  _collectionList->UpdateAndShowHeroes(heroes);
  _buttonSortText->SetText(std::string(_collectionSorter->SortingText()));
  // Subscribes to every hero, locked ones included, so that an unlock is noticed as well as a
  // change to an owned hero.
  for (const auto& hero : heroes) {
    _heroChanges += hero->PlayerCombatantChanged.Subscribe([this](const auto&, const auto&) { OnHeroChanged(); });
  }
}

void HeroCollectionScreen::Terminate() {
  _collectionList->Terminate();
  UiBase::Terminate();
}

void HeroCollectionScreen::UpdateCollectionAmountText(const CharacterModels& heroes) {
  const auto owned = std::ranges::count_if(heroes, &CharacterModel::IsUnlocked);
  // With 3 of 12 owned the label gets "3<color=#fff>/12", so the tag colours the slash and the
  // total but not the owned count.
  _collectionAmountText->SetText(fmt::format(CollectionText, owned, heroes.size()));
}

void HeroCollectionScreen::OnSortButtonClicked() {
  _collectionSorter->ToggleSorting();
  _collectionList->Sort(_collectionSorter->PlayerCharacters());
  _buttonSortText->SetText(std::string(_collectionSorter->SortingText()));
}

void HeroCollectionScreen::OnHeroChanged() {
  _collectionSorter->SortHeroes();
  _collectionList->Sort(_collectionSorter->PlayerCharacters());
  UpdateCollectionAmountText(_collectionSorter->PlayerCharacters());
}

void HeroCollectionScreen::OnListItemClicked(const CharacterModel& hero) {
  // Set before the hero screen is created, since that screen looks up its hero by this id when it
  // is shown.
  _globalStateService->SelectedCharacterId = hero.Blueprint().Id;
  _uiService->CreateAndShow(UiId::HeroScreen);
}

}  // namespace Zendra::Vantorra::Game::Screens
