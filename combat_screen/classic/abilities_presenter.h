#pragma once

#include <memory>
#include <span>
#include <vector>

#include "combat_screen/classic/ability_button.h"
#include "combat_screen/classic/ability_tooltip.h"
#include "foundation/loaders/ability_icons_loader.h"
#include "platform/container/injected.h"
#include "services/state/combat_settings.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// The row of buttons for the abilities of the hero whose turn it is.
class AbilitiesPresenter final : public Component {
 public:
  /// An icon named like this, followed by a button's number from 1, goes to that button wherever it is listed.
  static constexpr const char* AbilityIconNamePrefix = "UI_CombatHUD_Icon_AbilityIcons";

  void Initialize(std::shared_ptr<AutoCombatModel> autoCombatModel);
  /// The row stays hidden for as long as the computer plays.
  void Show(bool value);
  void SetAbilities(const Character& character, std::span<const AbilityState> abilityStates);
  void SetAbilityStates(std::span<const AbilityState> abilityStates);
  void SetAbilityIcons(const Character& character);
  void SetAbilityIcons(const Sprites& icons);

 private:
  std::vector<Ref<AbilityButton>> _abilityButtons;
  Ref<AbilityTooltipPresenter> _abilityTooltip;

  Injected<AbilityIconsLoader> _abilityIconsLoader;
  std::shared_ptr<AutoCombatModel> _autoCombatModel;
  Subscription _inputModeChanges;
  bool _isWanted = false;

  BOOST_DESCRIBE_CLASS(AbilitiesPresenter, (Component), (), (), (_abilityButtons, _abilityTooltip))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
