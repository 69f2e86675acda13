#pragma once

#include <string>

#include "foundation/ui/ui_state.h"
#include "platform/core/color.h"
#include "screens/abilities/ability_containers.h"

namespace Zendra::Vantorra::Game::Screens {

struct AbilityUpgradeState : UiState {};

class AbilityUpgradeStateFactory final : public UiStateFactoryOf<AbilityUpgradeState> {
  AbilityUpgradeState CreateState() override { return {}; }

  BOOST_DESCRIBE_CLASS(AbilityUpgradeStateFactory, (UiStateFactory), (), (), ())
};

/// An ability that can be selected for an upgrade; it then highlights its next level, if the cap allows that.
class AbilityUpgradeActiveAbilityView final : public LevelledAbilityView {
 public:
  const Guid& AbilityId() const { return State().Ability().Id; }
  void SetAbilityLevels(int abilityLevel, int abilityCap);
  void Selected();
  void NotSelected();
  void SetNextActive(int abilityLevel);
  void PlayUpgrade(int abilityLevel) { _heroScreenActiveAbilityLevelView->PlayUpgrade(abilityLevel); }
  void SetLocked(bool isLocked) { _lock->SetActive(isLocked); }

 private:
  void Tint(Color color);

  Color _selectedColor = Color::White();
  Color _nonSelectedColor{0.5f, 0.5f, 0.5f, 1};
  int _currentLevel = 0;
  int _levelCap = 0;

  BOOST_DESCRIBE_CLASS(AbilityUpgradeActiveAbilityView, (LevelledAbilityView), (), (),
                       (_selectedColor, _nonSelectedColor))
};

/// The abilities to choose from for an upgrade. It makes its own views, once.
class AbilityUpgradeActiveAbilitiesContainer final : public HeroScreenAbilitiesContainerBase {
 public:
  void Set(const AbilityStates& states, const Sprites& icons, const Delegates& delegates = {}) override;

  int LevelCap() const { return _levelCap; }
  void SetLevelCap(int levelCap) { _levelCap = levelCap; }
  void SetAbilityLevels(const AbilityStates& states);
  void SelectAbilityView(const Guid& selectedAbility);
  /// Locks the others.
  void SetAbilitiesAvailable(int numberOfAbilities);

 private:
  Ref<HeroScreenAbilityViewBase> CreateAbilityView() override;

  Ref<AbilityUpgradeActiveAbilityView> _viewTemplate;
  int _levelCap = 0;

  BOOST_DESCRIBE_CLASS(AbilityUpgradeActiveAbilitiesContainer, (HeroScreenAbilitiesContainerBase), (), (),
                       (_viewTemplate))
};

/// A mark in a list that says what the entries after it require.
class AbilityGateView final : public Component {
 public:
  void Set(int level, int siblingIndex);

 private:
  Ref<Label> _requireText;
  /// {0} is the level.
  std::string _requireFormat = "{0}";

  BOOST_DESCRIBE_CLASS(AbilityGateView, (Component), (), (), (_requireText, _requireFormat))
};

}  // namespace Zendra::Vantorra::Game::Screens
