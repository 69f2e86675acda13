/*
 * Shows one hero with a 3D view, ability cards, tags, and the controls for levelling up and
 * promotion. Show starts a routine that takes the selected id from the global state, fills the
 * texts and buttons, and then waits for the character's view before revealing it. Level-ups start
 * here and promotions in their own presenter, but both end by refreshing the tags and playing an
 * animation. The current hero model is shared by nearly all methods, so it has to be set before
 * they run.
 */
#include "screens/heroes/hero_screen.h"

#include <algorithm>

#include "combat_scene/characters/character_view.h"
#include "combat_scene/effects/level_up_effect.h"
#include "combat_screen/cards/card_view.h"
#include "commons/enums.h"
#include "commons/guards.h"
#include "commons/text.h"
#include "foundation/presentation/value_presentation.h"
#include "foundation/ui/controls/text_message.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "platform/timeline/timeline_director.h"
#include "platform/ui/widgets/button.h"
#include "screens/heroes/hero_information_dialog.h"
#include "screens/heroes/hero_presentation.h"
#include "screens/photo_studio/photo_studio.h"
#include "screens/photo_studio/photo_studio_view.h"
#include "services/gateway/api_gateway_client.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(HeroScreenStateFactory);
REGISTER_TYPE(HeroScreen);

HeroScreenState HeroScreenStateFactory::CreateState() {
  HeroScreenState state;
  if (DefaultState) state.HeroId = DefaultState->HeroId;
  return state;
}

void HeroScreen::InitializeInternal(HeroScreenState&) {
  _characterViewPresenter->Initialize(PhotoStudioType::Hero);
  // The studio is reached through the presenter's view, so the presenter is initialized first. The
  // level-up effect belongs to the studio's objects and not to this screen's own.
  SceneObject& studio = _characterViewPresenter->View().PhotoStudio()->Owner();
  _levelUpEffect = studio.GetComponentInChildren<LevelUpEffect>(Among::All);
  _tags.Initialize({_tagPower, _tagRace, _tagRole});

  _clicks += _buttonInfo->OnClick.Subscribe([this] { OnButtonInfoClicked(); });
  _clicks += _heroScreenUpgrade->OnUpgrade.Subscribe([this] { OnButtonUpgradeClicked(); });
  _heroScreenUpgrade->Initialize();
  _promotePresenter->Initialize([this] { OnPromoted(); }, [this] { ShowNotEnoughResources(*this); });
  RegisterCloseButton(_backButton);
  RegisterHomeButton(_homeButton);
}

void HeroScreen::Show(Transition transitionMode, Callback onDone) {
  _tags.Hide();
  // Ends a routine left from an earlier Show, so that two of them do not fill the screen at once.
  _showing.Stop();
  // A screen that another has covered is inactive, and could start no routine.
  Owner().SetActive(true);
  _showing = StartRoutine(UpdateAndShowHero());
  UiBase::Show(transitionMode, std::move(onDone));
}

void HeroScreen::Terminate() {
  // Stopped first, so the routine cannot go on to fill the labels and the view that are cleared
  // below.
  _showing.Stop();
  _heroName->SetText("");
  _heroRarity->SetText("");
  _characterViewPresenter->Terminate();
  // The adapter is made when a hero is first shown, so there is none if the screen closes before
  // that.
  if (_cardViewPoolAdapter) _cardViewPoolAdapter->Clear();
  UiBase::Terminate();
}

void HeroScreen::PlayUpgradeAnimation(LevelUpType type) {
  if (type == LevelUpType::StarUp) _promotePresenter->PlayEffect();
  // The view can be absent, for instance while the character is still loading; the other effects
  // play regardless.
  if (const auto hero = _characterViewPresenter->CharacterView()) {
    hero->TriggerAnimation(_heroScreenUpgrade->UpdateAnimation());
  }
  if (type == LevelUpType::Ascend) _transitionDirector->Play(_ascensionTimeline);
  _levelUpEffect->LevelUp(type);
}

// Hides the old character before the texts change and shows the new one only once it has loaded,
// so the name and the figure never belong to different heroes on screen.
Routine HeroScreen::UpdateAndShowHero() {
  _characterViewPresenter->Show(false);
  InitializeHeroContext();
  _characterColorCardView->Initialize(_characterModel->Blueprint().BaseColor);
  co_await SetCharacterViewPresenterAsync();

  const auto hero = _characterViewPresenter->CharacterView();
  // Without a view there is no radius to place the tags by, so tags and character both stay hidden
  // while the texts remain.
  if (!hero) co_return;
  _tags.Show(hero->ViewData().Radius);
  // Comes after the tags are shown as a group. A locked hero has no power, and SetTagsInfo leaves
  // that label's old text in place.
  if (!_characterModel->IsUnlocked()) _tagPower->Hide();
  _characterViewPresenter->Show(true);
}

// Sets the effect's colour at once and hands the loading task to the caller, which waits for it.
// An owned hero uses its own colour, a locked one its base colour.
Task<> HeroScreen::SetCharacterViewPresenterAsync() {
  const CharacterColor color = ColorOf(*_characterModel);
  _levelUpEffect->SetColor(color);
  return _characterViewPresenter->SetAsync(_characterModel->Blueprint().AssetId, color);
}

void HeroScreen::InitializeHeroContext() {
  // Must come first, as each update below reads this model.
  _characterModel = _characterService->CreateOrGet(_globalStateService->SelectedCharacterId);
  const Character& blueprint = _characterModel->Blueprint();
  _heroName->SetText(blueprint.Name);
  _heroRarity->SetText(ToUpper(EnumName(blueprint.Hero().Rarity)));
  UpdateHeroCardsAbilities();
  UpdateUpgradeInfo();
  SetTagsInfo();
  UpdateButtonsState();
  _promotePresenter->Set(_characterModel);
}

void HeroScreen::UpdateHeroCardsAbilities() {
  if (_cardViewPoolAdapter) return;
  _cardViewPoolAdapter = _cardPoolFactory->Create(_cardTemplate, {_characterModel});

  const auto& abilityIds = _characterModel->Blueprint().ActiveAbilityIds;
  std::vector<Ref<Core::Combats::CardView>> cards;
  // Ultimates go to the last anchor and the others fill up from the first, so the place advances
  // only for them. With four anchors, the order normal, special, normal uses anchors 0, 3 and 1.
  // Abilities beyond the number of anchors are left out, and with no anchors the loop does not
  // run, so back() is not called on an empty vector.
  for (std::size_t i = 0, place = 0; i < std::min(abilityIds.size(), _cardAbilitiesTransforms.size()); ++i) {
    const auto ability = _apiGatewayClient->Blueprints().AbilityRepository().Get(abilityIds[i]);
    const bool isUltimate = Deref(ability, "The ability").Type == AbilityType::Special;
    const auto anchor = isUltimate ? _cardAbilitiesTransforms.back() : _cardAbilitiesTransforms[place++];
    // This reference into the vector is good only until the next card is added, which may move the
    // elements.
    const auto& card = cards.emplace_back(
        _cardViewPoolAdapter->Get(abilityIds[i], ability->SubType, isUltimate, anchor, _characterLookatPosition));
    card->DisableCardInteraction();
    card->DisableUltimateVisualEffects();
    card->ChangeSortingLayer(UiSortingLayerName, -1);
  }
  _heroScreenAbilitiesViewContainer->Init(std::move(cards));
}

void HeroScreen::UpdateUpgradeInfo() {
  const auto& levelingUp = _characterService->LevelingUp();
  const bool isMaxed = levelingUp.IsAtMaxLevel(Level());
  _heroScreenUpgrade->UpdateInfo(Level());
  _heroScreenUpgrade->SetResourceCostVisibility(!isMaxed);
  // Leaves before a price is asked for, as there is no next level to pay for.
  if (isMaxed) return;

  // Requirements are looked up by the level to be reached: a hero at level 4 needs the entry for
  // 5. A locked hero counts as level 1, so the entry for 2 is used.
  const auto& price = levelingUp.GetLevelUpRequirements(Level() + 1);
  _heroScreenUpgrade->SoftCurrencyCost(_resourceService->SoftCurrencyResource(), price.SoftCurrency);
  _heroScreenUpgrade->PotionCost(_resourceService->XpPotionResource(), price.Potions);
}

void HeroScreen::SetTagsInfo() {
  if (_characterModel->IsUnlocked()) _tagPower->SetText(ToPresentation(_characterModel->Owned().Power));
  _tagRace->SetText(ToPresentation(_characterModel->Blueprint().Race));
  _tagRole->SetText(std::string(EnumName(_characterModel->Blueprint().Hero().Role)));
}

void HeroScreen::UpdateButtonsState() {
  const bool isOwned = _characterModel->IsUnlocked();
  // This button is optional, unlike the others here.
  if (_buttonWeaponUpgrade) _buttonWeaponUpgrade->SetInteractable(isOwned);
  // Off for locked heroes, because the dialog it opens reads the player's own copy.
  _buttonInfo->SetInteractable(isOwned);
  _heroScreenUpgrade->Owner().SetActive(isOwned);
  _promotePresenter->SetInteractability(isOwned);
}

int HeroScreen::Level() const {
  return Deref(_characterModel, "The hero").IsUnlocked() ? _characterModel->Owned().Level : 1;
}

void HeroScreen::OnButtonUpgradeClicked() {
  const auto& levelingUp = _characterService->LevelingUp();
  // Kept to tell whether the call below raised the level. If it did not, the screen is left as it
  // is and no animation plays.
  const int levelBefore = Level();
  if (!levelingUp.CanLevelUp(levelBefore)) return ShowNotEnoughResources(*this);

  levelingUp.LevelUp(*_characterModel);
  if (Level() <= levelBefore) return;
  UpdateUpgradeInfo();
  UpdateButtonsState();
  SetTagsInfo();
  PlayUpgradeAnimation(LevelUpType::LevelUp);
}

// Called back by the promotion presenter, which is given the hero again so that it shows the state
// after the new star. The level's price is not refreshed here.
void HeroScreen::OnPromoted() {
  _promotePresenter->Set(_characterModel);
  SetTagsInfo();
  PlayUpgradeAnimation(LevelUpType::StarUp);
}

void HeroScreen::OnButtonInfoClicked() {
  // The button is enabled only for owned heroes, which is what the dialog's Set relies on.
  const CharacterModel& hero = Deref(_characterModel, "The hero");
  _uiService->CreateAndShow<HeroScreenInformationDialog>(UiId::HeroScreenInfoDialog, this)->Set(hero);
}

}  // namespace Zendra::Vantorra::Game::Screens
