/*
 * Fills the tooltip with an ability's texts and places it at a target: the presenter writes the
 * texts first, then positions the box and the arrow.
 */
#include "combat_screen/classic/ability_tooltip.h"

#include <fmt/format.h>

#include "combat_screen/details/tooltip.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(AbilityInfoCooldownView);
REGISTER_TYPE(AbilityTooltipInfoContainer);
REGISTER_TYPE(AbilityTooltipPresenter);

// The pattern is known only at run time, hence fmt::runtime(). "{0} Turn(s)" with 3 gives "3
// Turn(s)"; a malformed pattern throws.
void AbilityInfoCooldownView::Set(int cooldown) { _text->SetText(fmt::format(fmt::runtime(_format), cooldown)); }

void AbilityTooltipInfoContainer::Set(const Ability& ability) {
  _title->SetText(ability.Name);
  _description->SetText(ability.Description);
  SetCooldownInfo(ability.Cooldown);
}

void AbilityTooltipInfoContainer::SetCooldownInfo(int cooldown) {
  _cooldownInfo->Show(cooldown > 0);
  _cooldownInfo->Set(cooldown);
}

void AbilityTooltipInfoContainer::SetPosition(Vec3 targetPosition) {
  PlaceWithinParent(UiRect::Of(Owner()), targetPosition);
}

void AbilityTooltipPresenter::Set(Vec3 targetPosition, const Ability& ability) {
  _infoContainer->Set(ability);
  SetPositions(targetPosition);
}

void AbilityTooltipPresenter::SetPositions(Vec3 targetPosition) {
  _infoContainer->SetPosition(targetPosition);
  SetArrowPosition(targetPosition);
}

void AbilityTooltipPresenter::SetArrowPosition(Vec3 targetPosition) {
  // Takes the same target as the box, but is placed by its own rectangle, so the two can end up at
  // different offsets.
  PlaceWithinParent(*_arrowTransform, targetPosition);
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
