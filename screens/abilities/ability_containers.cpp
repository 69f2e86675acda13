/*
 * Fills rows of ability icons with views borrowed from pools that are keyed by ability type.
 * AddAbilityViewPools has to run before a container's Set, which gives the old views back, pulls
 * new ones and hands them their state, icon and delegates. The active container then works on the
 * views it holds by position: the n-th state belongs to the n-th view.
 */
#include "screens/abilities/ability_containers.h"

#include <algorithm>

#include "commons/enums.h"
#include "commons/errors.h"
#include "foundation/pools/pool_service.h"
#include "platform/assets/assets.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(HeroScreenActiveAbilitiesContainer);
REGISTER_TYPE(HeroScreenPassivelAbilitiesContainer);
REGISTER_TYPE(HeroScreenLandingAbilitiesContainer);

void AddAbilityViewPools(ISceneObjectPoolService& poolService) {
  for (const AbilityType type : {AbilityType::Active, AbilityType::Landing, AbilityType::Passive}) {
    // The enumerator's name is part of the asset path: Active loads UI/Abilities/ActiveAbility, so
    // renaming one also changes the path.
    const auto original =
        LoadTemplate<HeroScreenAbilityViewBase>(fmt::format("UI/Abilities/{}Ability", EnumName(type)));
    poolService.AddPool(original, type, 0, &HeroScreenAbilityViewBase::Initialize);
  }
}

void HeroScreenAbilitiesContainerBase::Set(const AbilityStates& states, const Sprites& icons,
                                           const Delegates& delegates) {
  Clear();
  // The shorter list decides: five states with three icons make three views.
  for (std::size_t i = 0; i < std::min(states.size(), icons.size()); ++i) {
    _abilityViews.emplace_back(CreateAbilityView())->Set(states[i], icons[i], delegates);
  }
}

// The member is emptied before the views go back, so the container keeps no hold on a view that
// the pool may lend out again.
void HeroScreenAbilitiesContainerBase::Clear() { ReturnAllPoolables(std::exchange(_abilityViews, {})); }

Ref<HeroScreenAbilityViewBase> HeroScreenAbilitiesContainerBase::CreateAbilityView() {
  const auto view = _poolService->GetObject<HeroScreenAbilityViewBase>(_abilityType, _abilityViewsContainer);
  // This throws before emplace_back runs, so a missing pool leaves no null entry in the list.
  if (!view) throw InvalidOperationException(fmt::format("There is no pool of {} abilities.", EnumName(_abilityType)));
  return view;
}

void HeroScreenActiveAbilitiesContainer::Set(const AbilityStates& states, const Sprites& icons,
                                             const Delegates& delegates) {
  HeroScreenAbilitiesContainerBase::Set(states, icons, delegates);
  // Has to follow the base call, which makes the views. The cap is read now; a later SetLevelCap
  // shows after the next SetAbilityLevels.
  SetAbilityLevels(states);
}

void HeroScreenActiveAbilitiesContainer::SetAbilityLevels(const AbilityStates& states) {
  const auto views = Views<HeroScreenActiveAbilityView>();
  for (std::size_t i = 0; i < std::min(states.size(), views.size()); ++i) {
    views[i]->SetAbilityLevels(states[i].Level(), _levelCap);
  }
}

// With two available out of four views, indexes 0 and 1 are unlocked, 2 and 3 locked. Zero locks
// the whole row.
void HeroScreenActiveAbilitiesContainer::SetAbilitiesAvailable(int numberOfAbilities) {
  for (int i = 0; const auto& view : Views<HeroScreenActiveAbilityView>()) view->SetLocked(i++ >= numberOfAbilities);
}

void HeroScreenActiveAbilitiesContainer::SetLocked(bool isLocked) {
  for (const auto& view : Views<HeroScreenActiveAbilityView>()) view->SetLocked(isLocked);
}

// Affects the views held now. Those pulled by a later Set show their levels again, so call this
// after Set.
void HeroScreenActiveAbilitiesContainer::HideAbilityLevels() {
  for (const auto& view : Views<HeroScreenActiveAbilityView>()) view->HideAbilityLevels();
}

}  // namespace Zendra::Vantorra::Game::Screens
