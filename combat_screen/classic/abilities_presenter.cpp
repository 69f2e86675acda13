/*
 * Shows one button per ability state, with a single tooltip shared by the whole row. `Initialize`
 * must come first, as `Show` reads the input mode from the model it stores.
 */
#include "combat_screen/classic/abilities_presenter.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(AbilitiesPresenter);

void AbilitiesPresenter::Initialize(std::shared_ptr<AutoCombatModel> autoCombatModel) {
  _autoCombatModel = std::move(autoCombatModel);
  // A player who takes over while a hero's turn is starting needs the buttons for that turn.
  _inputModeChanges = _autoCombatModel->InputModeChanged.Subscribe([this](auto, auto) { Show(_isWanted); });
  _abilityTooltip->Initialize();
  _abilityTooltip->Show(false);
  const auto showTooltip = [this](SceneObject& button, const Ability& ability) {
    _abilityTooltip->Show(true);
    _abilityTooltip->Set(button.Position(), ability);
  };
  for (int i = 0; i < std::ssize(_abilityButtons); ++i) {
    _abilityButtons[i]->Initialize(i, showTooltip, [this] { _abilityTooltip->Show(false); });
  }
}

void AbilitiesPresenter::Show(bool value) {
  // The wish is kept apart from what is visible. `Show(true)` during automatic play leaves the row
  // hidden, and the change to manual input then repeats the call with the stored `true`.
  _isWanted = value;
  Owner().SetActive(value && _autoCombatModel->InputMode() == PlayerInputMode::Manual);
  _abilityTooltip->Show(false);
}

void AbilitiesPresenter::SetAbilities(const Character& character, std::span<const AbilityState> abilityStates) {
  SetAbilityStates(abilityStates);
  SetAbilityIcons(character);
}

void AbilitiesPresenter::SetAbilityStates(std::span<const AbilityState> abilityStates) {
  for (std::size_t i = 0; i < _abilityButtons.size(); ++i) {
    // With three states and four buttons the fourth is hidden; states beyond the last button are
    // ignored.
    _abilityButtons[i]->Show(i < abilityStates.size());
    if (i < abilityStates.size()) _abilityButtons[i]->SetAbilityState(abilityStates[i]);
  }
}

void AbilitiesPresenter::SetAbilityIcons(const Character& character) {
  SetAbilityIcons(_abilityIconsLoader->LoadActiveAbilityIcons(character));
}

// A matching name wins over the place in the list: if the icon numbered 1 is listed second, the
// first button still gets it. Without a match the icon at the button's own index is used, and
// buttons beyond the list keep what they had.
void AbilitiesPresenter::SetAbilityIcons(const Sprites& icons) {
  for (std::size_t i = 0; i < std::min(_abilityButtons.size(), icons.size()); ++i) {
    const auto name = fmt::format("{}{}", AbilityIconNamePrefix, i + 1);
    const auto named =
        std::ranges::find_if(icons, [&](const auto& icon) { return icon && icon->AssetName().starts_with(name); });
    _abilityButtons[i]->SetIcon(named == icons.end() ? icons[i] : *named);
  }
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
