/*
 * Shows the active abilities to pick from for an upgrade, along with gate marks that state a
 * required level. The container instantiates its views on the first Set and keeps them; later
 * calls refresh the levels alone. SelectAbilityView then tints the views and highlights the chosen
 * one's next level. As setting levels removes that highlight, the selection has to be applied
 * again afterwards.
 */
#include "screens/abilities/ability_upgrade_views.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/ui/controls/hoverable_button.h"
#include "platform/assets/register_type.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(AbilityUpgradeStateFactory);
REGISTER_TYPE(AbilityUpgradeActiveAbilityView);
REGISTER_TYPE(AbilityUpgradeActiveAbilitiesContainer);
REGISTER_TYPE(AbilityGateView);

void AbilityUpgradeActiveAbilityView::SetAbilityLevels(int abilityLevel, int abilityCap) {
  // Kept because Selected works out the next level from them later.
  _currentLevel = abilityLevel;
  _levelCap = abilityCap;
  _heroScreenActiveAbilityLevelView->Set(abilityLevel, abilityCap);
}

void AbilityUpgradeActiveAbilityView::Selected() {
  SetNextActive(_currentLevel + 1);
  Tint(_selectedColor);
}

// Undoes both parts of Selected: the material on the segment and the tint.
void AbilityUpgradeActiveAbilityView::NotSelected() {
  _heroScreenActiveAbilityLevelView->ResetMaterial();
  Tint(_nonSelectedColor);
}

void AbilityUpgradeActiveAbilityView::SetNextActive(int abilityLevel) {
  // At level 2 of cap 3, Selected asks for 3 and it lights up. At level 3 it asks for 4, which is
  // over the cap, so nothing is highlighted.
  if (abilityLevel <= _levelCap) _heroScreenActiveAbilityLevelView->SetNextActive(abilityLevel);
}

// The object that holds the button must also carry a Drawable, whose colour this sets.
void AbilityUpgradeActiveAbilityView::Tint(Color color) { _button->Owner().GetComponent<Drawable>()->SetColor(color); }

void AbilityUpgradeActiveAbilitiesContainer::Set(const AbilityStates& states, const Sprites& icons,
                                                 const Delegates& delegates) {
  // Once views exist, the icons and delegates passed here are not used, and each view keeps the
  // ability state, and so the id, of the first call.
  if (Views<AbilityUpgradeActiveAbilityView>().empty()) HeroScreenAbilitiesContainerBase::Set(states, icons, delegates);
  SetAbilityLevels(states);
}

void AbilityUpgradeActiveAbilitiesContainer::SetAbilityLevels(const AbilityStates& states) {
  const auto views = Views<AbilityUpgradeActiveAbilityView>();
  for (std::size_t i = 0; i < std::min(states.size(), views.size()); ++i) {
    views[i]->SetAbilityLevels(states[i].Level(), _levelCap);
  }
}

// An id that matches no view leaves the whole row unselected.
void AbilityUpgradeActiveAbilitiesContainer::SelectAbilityView(const Guid& selectedAbility) {
  for (const auto& view : Views<AbilityUpgradeActiveAbilityView>()) {
    if (view->AbilityId() == selectedAbility) {
      view->Selected();
    } else {
      view->NotSelected();
    }
  }
}

void AbilityUpgradeActiveAbilitiesContainer::SetAbilitiesAvailable(int numberOfAbilities) {
  for (int i = 0; const auto& view : Views<AbilityUpgradeActiveAbilityView>()) {
    view->SetLocked(i++ >= numberOfAbilities);
  }
}

// The base Set reaches this through the virtual call, so these views come from the template and
// need no pool.
Ref<HeroScreenAbilityViewBase> AbilityUpgradeActiveAbilitiesContainer::CreateAbilityView() {
  const auto view = Instantiate(_viewTemplate, _abilityViewsContainer);
  // No pool does this for an instantiated view, and without it the button's hovers and clicks
  // would not reach the delegates.
  view->Initialize();
  return view;
}

void AbilityGateView::Set(int level, int siblingIndex) {
  Owner().SetActive(true);
  // The format is a field and known at run time only, hence fmt::runtime. A malformed one makes
  // fmt throw; the default turns level 3 into "3".
  _requireText->SetText(fmt::format(fmt::runtime(_requireFormat), level));
  Owner().SetSiblingIndex(siblingIndex);
}

}  // namespace Zendra::Vantorra::Game::Screens
