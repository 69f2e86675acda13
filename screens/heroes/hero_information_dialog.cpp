/*
 * Fills the dialog from an owned hero: name and description come from the blueprint, while the
 * stats are computed by building a combatant as a battle would and reading its current stats.
 */
#include "screens/heroes/hero_information_dialog.h"

#include "combat_engine/state/combatant_state.h"
#include "combat_engine/state/state_factory.h"
#include "foundation/presentation/value_presentation.h"
#include "platform/assets/register_type.h"
#include "platform/ui/widgets/button.h"
#include "services/characters/character_model.h"
#include "services/gateway/api_gateway_client.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(HeroScreenStatView);
REGISTER_TYPE(HeroScreenStatsPresenter);
REGISTER_TYPE(HeroScreenInformationDialog);

void HeroScreenStatView::Set(FixedPoint amount) {
  SetAmount(ToPresentation(amount) + (_stat == Vantorra::Stat::Critical ? "%" : ""));
}

void HeroScreenStatsPresenter::Set(const Combat::StatsState& stats) {
  // Each view names the stat it wants, so the order of the views does not matter.
  for (const auto& view : _stats) view->Set(stats.Get(view->Stat()));
}

void HeroScreenInformationDialog::Set(const CharacterModel& hero) {
  SetHeroName(hero.Blueprint().Name);
  SetDescription(hero.Blueprint().Description);
  // Needs an unlocked hero, as the stats come from the player's own copy.
  SetStats(hero.Owned());
}

void HeroScreenInformationDialog::SetStats(const PlayerCombatant& combatant) {
  auto& blueprints = _gateway->Blueprints();
  const Combat::CombatantStateFactory factory(blueprints.CharacterRepository(), blueprints.AbilityRepository());
  // The combatant is a temporary that lasts until the end of this statement, so its stats can be
  // passed by reference but must not be kept by the views.
  _stats->Set(factory.Create(combatant, CombatantType::Player)->CurrentStats());
}

}  // namespace Zendra::Vantorra::Game::Screens
