/*
 * Fills a hero's ability pages and keeps them in step with the chosen type and the hero's levels.
 * `Initialize` sets up the subscriptions, then `Set` supplies the hero. The selection view raises
 * `SelectionChanged`, and the presenter shows the containers of that type and hides the others.
 * Levels are read from the character model when a hero is set, and again when an animation sends
 * the update trigger.
 */
#include "screens/abilities/abilities_presenter.h"

#include "combat_scene/timelines/animation_messages.h"
#include "commons/guards.h"
#include "foundation/messaging/messenger_service.h"
#include "platform/assets/register_type.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "services/characters/character_model.h"
#include "services/gateway/api_gateway_client.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(HeroScreenAbilitiesTypeSelectionView);
REGISTER_TYPE(HeroScreenAbilitiesPresenter);

void HeroScreenAbilitiesTypeSelectionView::Initialize() {
  SetCurrent(0);
  // Dropping the old subscriptions keeps a second `Initialize` from leaving two handlers on a
  // button, which would turn two pages with one click.
  _clicks.Clear();
  _clicks += _nextButton->OnClick.Subscribe([this] { TurnPage(1); });
  _clicks += _previousButton->OnClick.Subscribe([this] { TurnPage(-1); });
}

void HeroScreenAbilitiesTypeSelectionView::SetCurrent(int index) {
  // `at` throws for a bad index before any state changes. An empty list of categories therefore
  // already fails in `Initialize`.
  const Category& category = _categories.at(index);
  _currentSelection = index;
  SetTitle(category.Title);
  SelectionChanged(category.AbilityType);
}

void HeroScreenAbilitiesTypeSelectionView::SetTitle(std::string title) { _title->SetText(std::move(title)); }

void HeroScreenAbilitiesTypeSelectionView::TurnPage(int step) {
  const int count = static_cast<int>(_categories.size());
  // Adding the count keeps the remainder from going negative. With 3 categories, a step back from
  // 0 gives (0 - 1 + 3) % 3 = 2, and a step on from 2 gives (2 + 1 + 3) % 3 = 0.
  SetCurrent((_currentSelection + step + count) % count);
}

void HeroScreenAbilitiesPresenter::Initialize(HeroScreenAbilityViewBase::OnClickDelegate onClickDelegate) {
  _onClickDelegate = std::move(onClickDelegate);
  _animationTriggers = _messengerService->Subscribe<TriggerAnimationMessage>([this](const auto& message) {
    // The trigger can arrive before `Set` has supplied a hero, when there are no levels to read.
    if (message.TriggerName == UpdateAbilityLevelTrigger && _characterModel) UpdateAbilityLevels();
  });
  // Must come before the view's `Initialize`, which selects the first category and raises this
  // event; otherwise the first page would not be shown.
  _selectionChanges = _abilityTypeSelection->SelectionChanged.Subscribe([this](AbilityType type) {
    for (const auto& container : _abilityContainers) container->Show(container->AbilityType() == type);
  });
  _abilityTypeSelection->Initialize();
}

// Also runs from `OnDestroy`. With the delegate gone, later clicks are ignored by
// `OnActiveAbilityClicked`.
void HeroScreenAbilitiesPresenter::Terminate() {
  _onClickDelegate = nullptr;
  _animationTriggers.Dispose();
}

void HeroScreenAbilitiesPresenter::Set(std::shared_ptr<CharacterModel> characterModel) {
  _characterModel = VerifyNotNull(std::move(characterModel), "characterModel");
  SetAbilityIcons();
  // Each new hero starts on the first page, whatever page the previous one was left on.
  _abilityTypeSelection->SetCurrent(0);
}

void HeroScreenAbilitiesPresenter::SetAbilityIcons() {
  const auto& combatant = _characterModel->PlayerCombatant();
  for (const auto& container : _abilityContainers) {
    const AbilityType type = container->AbilityType();
    const auto actives = container.As<HeroScreenActiveAbilitiesContainer>();
    if (actives) actives->SetLevelCap(LevelCap());
    container->Set(CreateAbilityStates(type), _abilityIconsLoader->LoadAbilityIcons(_characterModel->Blueprint(), type),
                   {.OnClick = std::bind_front(&HeroScreenAbilitiesPresenter::OnActiveAbilityClicked, this)});
    // Without a combatant, none of the abilities are available.
    if (actives) actives->SetAbilitiesAvailable(combatant ? static_cast<int>(combatant->AbilityLevels.size()) : 0);
  }
}

AbilityStates HeroScreenAbilitiesPresenter::CreateAbilityStates(AbilityType type) const {
  const auto& combatant = _characterModel->PlayerCombatant();
  AbilityStates states;
  for (const Guid& id : GetAbilityIds(_characterModel->Blueprint(), type)) {
    // A hero without a combatant has no levels of its own, so its abilities appear at level 1.
    states.emplace_back(id, _gateway->Blueprints().AbilityRepository().Get(id),
                        combatant ? combatant->GetAbilityLevel(id) : 1);
  }
  return states;
}

void HeroScreenAbilitiesPresenter::OnActiveAbilityClicked(HeroScreenAbilityViewBase& view,
                                                          const Combat::AbilityState& state) const {
  // All containers receive this handler, so clicks on other types of abilities are filtered out
  // here.
  if (_onClickDelegate && state.Ability().Type == AbilityType::Active) _onClickDelegate(view, state);
}

// Refreshes only caps and levels; icons and click handlers stay as `SetAbilityIcons` left them.
void HeroScreenAbilitiesPresenter::UpdateAbilityLevels() const {
  for (const auto& container : _abilityContainers) {
    if (const auto actives = container.As<HeroScreenActiveAbilitiesContainer>()) {
      actives->SetLevelCap(LevelCap());
      actives->SetAbilityLevels(CreateAbilityStates(AbilityType::Active));
    }
  }
}

int HeroScreenAbilitiesPresenter::LevelCap() const {
  // `Owned` is read only for an unlocked hero. A locked one gets a cap of 1.
  return _characterModel->IsUnlocked() ? _characterModel->Owned().AscensionTier : 1;
}

}  // namespace Zendra::Vantorra::Game::Screens
