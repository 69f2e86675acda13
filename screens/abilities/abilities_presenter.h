#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/abilities/ability_containers.h"

namespace Zendra::Vantorra::Platform {
class Button;
}

namespace Zendra::Vantorra::Game {
class ApiGatewayClient;
class CharacterModel;
class IMessengerService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// Pages through the types of abilities, round and round.
class HeroScreenAbilitiesTypeSelectionView final : public Component {
 public:
  struct Category {
    std::string Title;
    Vantorra::AbilityType AbilityType = Vantorra::AbilityType::Active;

    BOOST_DESCRIBE_CLASS(Category, (), (Title, AbilityType), (), ())
  };

  void Initialize();
  void SetCurrent(int index);
  void SetTitle(std::string title);

  Event<AbilityType> SelectionChanged;

 private:
  void TurnPage(int step);

  std::vector<Category> _categories;
  Ref<Button> _nextButton;
  Ref<Button> _previousButton;
  Ref<Label> _title;
  int _currentSelection = 0;
  Subscriptions _clicks;

  BOOST_DESCRIBE_CLASS(HeroScreenAbilitiesTypeSelectionView, (Component), (), (),
                       (_categories, _nextButton, _previousButton, _title))
};

/// A hero's abilities, a page for each type. The hero's ascension tier caps their levels.
class HeroScreenAbilitiesPresenter final : public Component {
 public:
  /// The moment of an animation at which the levels are read again.
  static constexpr const char* UpdateAbilityLevelTrigger = "UpdateAbilityLevel";

  /// The delegate hears of clicks on active abilities.
  void Initialize(HeroScreenAbilityViewBase::OnClickDelegate onClickDelegate);
  void Terminate();
  void Set(std::shared_ptr<CharacterModel> characterModel);

 private:
  void OnDestroy() override { Terminate(); }

  void SetAbilityIcons();
  AbilityStates CreateAbilityStates(AbilityType type) const;
  void OnActiveAbilityClicked(HeroScreenAbilityViewBase& view, const Combat::AbilityState& state) const;
  void UpdateAbilityLevels() const;
  int LevelCap() const;

  Injected<AbilityIconsLoader> _abilityIconsLoader;
  Injected<ApiGatewayClient> _gateway;
  Injected<IMessengerService> _messengerService;
  Ref<HeroScreenAbilitiesTypeSelectionView> _abilityTypeSelection;
  std::vector<Ref<HeroScreenAbilitiesContainerBase>> _abilityContainers;
  std::shared_ptr<CharacterModel> _characterModel;
  HeroScreenAbilityViewBase::OnClickDelegate _onClickDelegate;
  Subscription _animationTriggers;
  Subscription _selectionChanges;

  BOOST_DESCRIBE_CLASS(HeroScreenAbilitiesPresenter, (Component), (), (), (_abilityTypeSelection, _abilityContainers))
};

}  // namespace Zendra::Vantorra::Game::Screens
