#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "screens/heroes/hero_icon_view.h"

namespace Zendra::Vantorra::Platform {
class Button;
class CellLayout;
class Label;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {
class DefaultProgressBar;
class ICharacterService;
class IResourceService;
class ISceneObjectPoolService;
class StarsProgressBar;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

using HeroHandler = std::function<void(const std::shared_ptr<CharacterModel>&)>;

/// A hero's tile. A click on one whose token bar is full unlocks the hero, instead of being passed on.
class HeroCollectionListItem final : public HeroIconView {
 public:
  /// With the hero's asset id, for the tutorial.
  static constexpr const char* TagPrefix = "HeroTile_";

  void Initialize(std::shared_ptr<HeroCollectionListItemAssets> assets) override;
  void UpdateItem() override;
  void UpdateUnlockableState(bool isUnlockable, bool isLocked) override;
  /// An unlock that has begun is carried out at once.
  void OnReturnedToPool() override;

  bool IsUnlockable() const { return _isUnlockable; }
  void RebuildPowerLayout();

  /// Dropped when the tile goes back to its pool.
  HeroHandler Clicked;

 private:
  static constexpr float TextColorMultiplier = 2.5f;

  void OnButtonClicked();
  void UpdateStars();
  void UpdatePower();
  void UpdateProgressBar();
  Color TokenTextColor() const;
  void UnlockCharacter();
  void FinishUnlock();

  Injected<IResourceService> _resourceService;
  Injected<ICharacterService> _characterService;
  Ref<Label> _textName;
  Ref<SceneObject> _powerContainer;
  Ref<Label> _textPower;
  Ref<Label> _textUnlock;
  Ref<DefaultProgressBar> _progressBar;
  Ref<Button> _itemButton;
  Ref<StarsProgressBar> _starsBar;
  bool _isUnlockable = false;
  /// Set while the unlock's animation runs.
  std::shared_ptr<Game::CharacterModel> _heroBeingUnlocked;
  Subscription _click;

  BOOST_DESCRIBE_CLASS(HeroCollectionListItem, (HeroIconView), (), (),
                       (_textName, _powerContainer, _textPower, _textUnlock, _progressBar, _itemButton, _starsBar))
};

/// A grid of pooled hero tiles, as wide as they need.
class HeroCollectionList final : public Component {
 public:
  void Initialize(HeroHandler itemClickedHandle) { _itemClicked = std::move(itemClickedHandle); }
  /// Gives the tiles back to their pool.
  void Terminate();

  /// Both add to the tiles that are there.
  void Set(const CharacterModels& heroes) { UpdateAndShowHeroes(heroes); }
  void UpdateAndShowHeroes(const CharacterModels& heroes);
  void Sort(const CharacterModels& orderedHeroes);
  void HideHeroes(const CharacterModels& heroes);
  void ShowAllHeroes();
  void Show(bool value) { Owner().SetActive(value); }

 private:
  Ref<HeroCollectionListItem> ItemOf(const std::shared_ptr<CharacterModel>& hero) const;
  void UpdateEmptyListInfo();
  void UpdateCollectionContainer();

  Injected<ISceneObjectPoolService> _poolService;
  Ref<CellLayout> _gridLayout;
  Ref<UiRect> _itemsContainer;
  Ref<SceneObject> _emptyListInfo;
  int _numerOfRows = 1;
  HeroHandler _itemClicked;
  std::vector<Ref<HeroCollectionListItem>> _items;

  BOOST_DESCRIBE_CLASS(HeroCollectionList, (Component), (), (),
                       (_gridLayout, _itemsContainer, _emptyListInfo, _numerOfRows))
};

}  // namespace Zendra::Vantorra::Game::Screens
