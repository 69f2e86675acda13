/*
 * Fills the panels through which a hero grows: level, stars and ascension tier. In all three,
 * Initialize connects the button, and the owner then supplies the figures or the hero. The level
 * panel keeps no hero and shows what it is told, while the other two keep the model and work out
 * their contents from it and the services. Promotion is carried out here on a click; a click for a
 * level or an ascension is only passed on to the owner.
 */
#include "screens/heroes/hero_screen_panels.h"

#include "combat_scene/timelines/animation_messages.h"
#include "commons/guards.h"
#include "foundation/loaders/built_in_loaders.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/ui/controls/ui_active_handler.h"
#include "foundation/widgets/resource_view.h"
#include "platform/assets/register_type.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "screens/heroes/hero_presentation.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(HeroScreenUpgrade);
REGISTER_TYPE(HeroScreenPromotePresenter);
REGISTER_TYPE(HeroScreenAscension);

void HeroScreenUpgrade::Initialize() {
  // The event is raised at the click, so handlers that join OnUpgrade after Initialize are heard
  // as well.
  _click = _buttonUpgrade->OnClick.Subscribe([this] { OnUpgrade(); });
  _potionCostView->Initialize();
  _softCurrencyCostView->Initialize();
}

void HeroScreenUpgrade::UpdateInfo(int level) { _heroLevel->SetText(std::to_string(level)); }

void HeroScreenUpgrade::SoftCurrencyCost(std::shared_ptr<ResourceModel> resource, std::int64_t expectedAmount) {
  _softCurrencyCostView->Set(std::move(resource), expectedAmount);
}

void HeroScreenUpgrade::PotionCost(std::shared_ptr<ResourceModel> resource, std::int64_t expectedAmount) {
  _potionCostView->Set(std::move(resource), expectedAmount);
}

// Writes the same button state as SetInteractability, so the later of the two calls wins. At the
// highest level, a following SetInteractability(true, ...) would turn the button on again.
void HeroScreenUpgrade::SetResourceCostVisibility(bool value) {
  _potionCostView->Owner().SetActive(value);
  _softCurrencyCostView->Owner().SetActive(value);
  _buttonUpgrade->SetInteractable(value);
  if (!value) _levelUpTitle->SetText(LevelUpMaxedTitle);
}

// The two flags are separate so that a button can take taps and still look unaffordable: with true
// and false it is interactable, but its active look is off.
void HeroScreenUpgrade::SetInteractability(bool interactable, bool canUpgrade) {
  _buttonUpgrade->SetInteractable(interactable);
  _buttonActiveHandler->SetActive(interactable && canUpgrade);
}

// Until Set has run, _canPromote is false, so an early click can only be refused and never reaches
// the missing hero.
void HeroScreenPromotePresenter::Initialize(std::function<void()> promotedHandle, std::function<void()> refusedHandle) {
  _promoted = std::move(promotedHandle);
  _refused = std::move(refusedHandle);
  _starsBar->Initialize();
  _click = _promoteButton->OnClick.Subscribe([this] { OnPromoteButtonClicked(); });
}

void HeroScreenPromotePresenter::Set(std::shared_ptr<CharacterModel> characterModel) {
  // Must be stored first, because GetCurrentStars reads the field and not the parameter.
  _characterModel = VerifyNotNull(std::move(characterModel), "characterModel");
  const CharacterModel& hero = *_characterModel;
  const auto tokens = TokensOf(hero, *_resourceService);
  _starsBar->SetProgress(GetCurrentStars());
  ShowTokenProgress(*_tokensBar, hero, *_resourceService, *_characterService);
  // Worked out once from the present amount of tokens. When the tokens or stars change, Set must
  // be called again for the button to follow. A locked hero ends the test before the promotion
  // rules are asked.
  _canPromote = hero.IsUnlocked() && _characterService->Promotion().CanPromote(hero.Blueprint().Hero().Rarity,
                                                                               GetCurrentStars(), tokens->Amount());
  // Comes after the stars bar and _canPromote are set, since it reads both.
  SetInteractability(hero.IsUnlocked());
  _tokenImage->SetSprite(_iconLoaderService->Load(tokens->Blueprint().IconAssetPath));
}

// With too few tokens and an active handler, the button takes the tap but looks inactive, and the
// click ends in the refused handler. With enough tokens both are on. At the most stars both are
// off, whatever the tokens.
void HeroScreenPromotePresenter::SetInteractability(bool interactable) {
  // Without a look of its own for the price, a button that cannot be paid is simply off.
  const bool takesTaps = interactable && !_starsBar->IsMaxStars() && (_canPromote || _buttonActiveHandler);
  _promoteButton->SetInteractable(takesTaps);
  if (_buttonActiveHandler) _buttonActiveHandler->SetActive(takesTaps && _canPromote);
}

void HeroScreenPromotePresenter::PlayEffect() { _starsBar->PlayEffect(); }

// Owned is read only for an unlocked hero; a locked one counts as having no stars.
int HeroScreenPromotePresenter::GetCurrentStars() const {
  return Deref(_characterModel, "The hero").IsUnlocked() ? _characterModel->Owned().Stars : 0;
}

void HeroScreenPromotePresenter::OnPromoteButtonClicked() {
  if (!_canPromote) {
    if (_refused) _refused();
    return;
  }
  // Success is judged by the stars alone: going from 2 to 3 calls the promoted handler, while
  // staying at 2 calls neither. The model must therefore have changed by the time Promote returns.
  // _canPromote keeps its value until the next Set.
  const int starsBefore = GetCurrentStars();
  _characterService->Promotion().Promote(*_characterModel);
  if (GetCurrentStars() > starsBefore && _promoted) _promoted();
}

// Adds to the subscriptions rather than replacing them, so a second call without Terminate between
// would answer messages and clicks twice.
void HeroScreenAscension::Initialize(std::function<void()> onAscendClicked) {
  _subscriptions += _messengerService->Subscribe<TriggerAnimationMessage>([this](const auto& message) {
    // Other animations send this message too, and it may come before a hero is set, when there is
    // no tier to read.
    if (message.TriggerName != UpdateTierTrigger || !_characterModel) return;
    UpdateAscensionTier();
    UpdateAscensionRequirements();
  });
  if (onAscendClicked) _subscriptions += _buttonAscend->OnClick.Subscribe(std::move(onAscendClicked));
  for (const auto& requirement : _requirements) requirement->Initialize();
}

// Renews the costs and containers but not the tier label. That changes when the owner calls
// UpdateAscensionTier or the animation sends its trigger, so the number can turn in the middle of
// the animation.
void HeroScreenAscension::SetCharacterModel(std::shared_ptr<CharacterModel> characterModel) {
  _characterModel = std::move(characterModel);
  UpdateAscensionRequirements();
}

void HeroScreenAscension::SetInteractability(bool interactable, bool canAscend) {
  _buttonAscend->SetInteractable(interactable);
  _buttonActiveHandler->SetActive(interactable && canAscend);
}

void HeroScreenAscension::UpdateAscensionTier() { _ascensionTier->SetText(fmt::format("Tier {}", Tier())); }

// A locked hero counts as tier 1, so the costs it shows are those of the step after tier 1.
int HeroScreenAscension::Tier() const {
  return Deref(_characterModel, "The hero").IsUnlocked() ? _characterModel->Owned().AscensionTier : 1;
}

void HeroScreenAscension::UpdateAscensionRequirements() {
  const auto& ascension = _characterService->Ascension();
  const bool isMaxed = ascension.IsAtMaxAscensionTier(Tier());
  SetActiveContainer(isMaxed);
  // The next costs are asked for only below the highest tier; at the top the cost views keep their
  // former contents.
  if (!isMaxed) SetRequirements(ascension.GetNextAscensionRequirements(Tier()));
}

void HeroScreenAscension::SetActiveContainer(bool isMaxed) {
  _maxTierContainer->SetActive(isMaxed);
  // A locked hero below the highest tier sees only the locked container, an unlocked one there
  // only the active container, and an unlocked one at the top only the container for the highest
  // tier.
  _lockedContainer->SetActive(!_characterModel->IsUnlocked());
  _activeContainer->SetActive(!isMaxed && _characterModel->IsUnlocked());
}

void HeroScreenAscension::SetRequirements(const AscensionRequirements& requirements) {
  const Character& blueprint = _characterModel->Blueprint();
  const auto show = [&](int index, const std::string& resourceId, int amount) {
    _requirements[index]->Set(_resourceService->CreateOrGet(resourceId), amount);
  };
  // The indexes are places in _requirements and must match the order in which its views were set.
  // The first three resources depend on the hero's color, race and role; the catalyst is the same
  // whoever the hero is.
  show(0, requirements.Color.ResourceIds.At(ColorOf(*_characterModel)), requirements.Color.Amount);
  show(1, requirements.Racial.ResourceIds.At(blueprint.Race), requirements.Racial.Amount);
  show(2, requirements.Role.ResourceIds.At(blueprint.Hero().Role), requirements.Role.Amount);
  show(3, requirements.Catalyst.ResourceId, requirements.Catalyst.Amount);
}

}  // namespace Zendra::Vantorra::Game::Screens
