#pragma once

#include <optional>
#include <string_view>

#include "foundation/ui/ui_base.h"
#include "screens/heroes/hero_collection_list.h"

namespace Zendra::Vantorra::Game {
class IUiService;
struct GlobalStateService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// Keeps heroes in one of two orders, owned ones first. Heroes that tie stay as they were.
class HeroCollectionSorter {
 public:
  static constexpr std::string_view Power = "Power";
  static constexpr std::string_view Stars = "Stars";

  HeroCollectionSorter(CharacterModels heroes, IResourceService& resourceService);

  const CharacterModels& PlayerCharacters() const { return _playerCharacters; }
  std::string_view SortingText() const { return _isByStars ? Stars : Power; }
  void ToggleSorting();
  void SortHeroes();

 private:
  CharacterModels _playerCharacters;
  IResourceService& _resourceService;
  bool _isByStars = false;
};

struct HeroCollectionScreenState : UiState {};

class HeroCollectionScreenStateFactory final : public UiStateFactoryOf<HeroCollectionScreenState> {
  HeroCollectionScreenState CreateState() override { return {}; }

  BOOST_DESCRIBE_CLASS(HeroCollectionScreenStateFactory, (UiStateFactory), (), (), ())
};

/// Every hero of the game, owned or not. Order and count follow every unlock, level-up and promotion, wherever it is
/// made, since the screen stays below the hero screen.
class HeroCollectionScreen final : public UiBaseOf<HeroCollectionScreenState> {
 public:
  void Terminate() override;

 private:
  static constexpr const char* CollectionText = "{0}<color=#fff>/{1}";

  void InitializeInternal(HeroCollectionScreenState& state) override;
  void UpdateCollectionAmountText(const CharacterModels& heroes);
  void OnSortButtonClicked();
  void OnHeroChanged();
  void OnListItemClicked(const CharacterModel& hero);

  Injected<ICharacterService> _characterService;
  Injected<IResourceService> _resourceService;
  Injected<GlobalStateService> _globalStateService;
  Injected<IUiService> _uiService;
  Ref<Button> _backButton;
  Ref<Button> _homeButton;
  Ref<Button> _sortButton;
  Ref<Label> _buttonSortText;
  Ref<Label> _collectionAmountText;
  Ref<HeroCollectionList> _collectionList;
  std::optional<HeroCollectionSorter> _collectionSorter;
  Subscription _sortClick;
  Subscriptions _heroChanges;

  BOOST_DESCRIBE_CLASS(HeroCollectionScreen, (UiBase), (), (),
                       (_backButton, _homeButton, _sortButton, _buttonSortText, _collectionAmountText, _collectionList))
};

}  // namespace Zendra::Vantorra::Game::Screens
