/*
 * Runs the screen on which the player fits a team to a dungeon before the combat scene loads.
 * Clicks on the slots and on the hero list end in `SetCharactersInTeam`; the team's change event
 * then checks the requirements again and refreshes the leader's ability. The chosen slot is kept
 * in the screen's state, and the slot marks, the dungeon panel and the sliding list are brought
 * into line with it. `_selectedTeam` may be null, which `Heroes` turns into an empty list.
 */
#include "screens/preparation/battle_preparation_screen.h"

#include <utility>

#include "commons/guards.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/scenes/scene_service.h"
#include "foundation/ui/controls/text_message.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "platform/tween/ui_tweens.h"
#include "screens/heroes/hero_collection_list.h"
#include "screens/preparation/dungeon_panel.h"
#include "screens/preparation/entry_requirements.h"
#include "screens/preparation/hero_team.h"
#include "screens/preparation/ready_button.h"
#include "services/characters/character_service.h"
#include "services/characters/team_service.h"
#include "services/dungeons/dungeon_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/profile/player_profile_service.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

constexpr float ListInSeconds = 0.17f;
constexpr float ListOutSeconds = 0.35f;

// Ends what still moves the list before a new slide starts, since a slot can be chosen while the
// list is on its way out.
Tween SlideTo(SceneObject& list, float y, float seconds) {
  KillTweens(&list);
  return TweenAnchoredPosition(&UiRect::Of(list), Axis::Y, y, seconds);
}

}  // namespace

REGISTER_TYPE(BattlePreparationScreenStateFactory);
REGISTER_TYPE(BattlePreparationLandingAbilityView);
REGISTER_TYPE(BattlePreparationScreen);

// `SelectedSlot` and `SelectedTeam` keep their defaults, so a fresh state opens with no slot
// chosen.
BattlePreparationScreenState BattlePreparationScreenStateFactory::CreateState() {
  BattlePreparationScreenState state;
  state.CampaignId = _globalStateService->CurrentIslandId;
  state.DungeonId = _globalStateService->CurrentDungeonId;
  return state;
}

// Both texts are written in either case, so nothing of the previous leader's ability is left when
// the new id finds none.
void BattlePreparationLandingAbilityView::Set(const Guid& abilityId) {
  const auto ability = _gateway->Blueprints().AbilityRepository().Get(abilityId);
  _titleText->SetText(ability ? LeaderSkillTitle : "");
  _descriptionText->SetText(ability ? fmt::format("<color=#8cc6ff>{}</color> {}", ability->Name, ability->Description)
                                    : "");
}

// The order matters. `_dungeon` is read by both the team check and the hero filter, the ready
// button must be initialized before the slots lock or unlock it, and a stored slot can only be
// restored once team, slots and list are in place.
void BattlePreparationScreen::InitializeInternal(BattlePreparationScreenState& state) {
  _dungeon = _dungeonService->CreateOrGet(state.DungeonId);
  const auto& requirements = Deref(_dungeon->Requirements(), "The dungeon's requirements");
  const TeamCharactersValidator validator(*_characterService, {*_dungeonService, *_playerProfileService});
  // The server call comes first, so that nothing has been taken from a pool when it fails.
  SetSelectedTeam(state.SelectedTeam, validator);

  _dungeonPresenter->Set(_dungeon->Blueprint());
  _entryRequirementsPresenter->Initialize(requirements);
  _readyButton->Initialize(_dungeon, [this] { OnReadyButtonClicked(); });
  _collectionList->Initialize([this](const auto& hero) { OnCollectionItemClicked(hero); });
  _collectionList->Set(GetValidCharacters(validator));
  _collectionList->Show(false);
  InitializeTeamSlots();

  RegisterCloseButton(_backButton);
  RegisterHomeButton(_homeButton);
  SetSelectedSlot(state.SelectedSlot);
  // The change handler has not run for the team as it was loaded, so the ability is set here once.
  UpdateLandingAbility();
}

void BattlePreparationScreen::Terminate() {
  _teamPresenter->Terminate();
  _readyButton->Terminate();
  _collectionList->Terminate();
  _entryRequirementsPresenter->Terminate();
  // The handler holds a bare `this`, while the team is shared and may outlive the screen.
  _teamChanges.Dispose();
  UiBase::Terminate();
}

bool BattlePreparationScreen::OnPointerClick(const PointerEvent&) {
  ClearSelection();
  return true;
}

// Cuts the team down to the heroes that the validator returns. When none is left, `_selectedTeam`
// stays null, and `InitializeTeamSlots` locks the ready button on account of it.
void BattlePreparationScreen::SetSelectedTeam(const std::optional<Guid>& teamId,
                                              const TeamCharactersValidator& validator) {
  auto team = teamId ? _teamService->Get(*teamId) : _teamService->GetPlayerTeam();
  if (!team) throw InvalidOperationException("The player has no team.");
  const auto heroes = validator.Validate(team->Characters(), *_dungeon->Requirements());
  // The server takes no empty team. The old one stays, and shows by the requirements what it lacks.
  if (heroes.empty()) return ValidateRequirements(team->Characters());

  _teamService->SetCharactersInTeam(*team, heroes);
  _selectedTeam = std::move(team);
  // Called by hand, because the subscription below starts only after the team was set.
  ValidateRequirements(heroes);
  _teamChanges = _selectedTeam->CharactersChanged.Subscribe([this](const auto&, const CharacterModels& current) {
    ValidateRequirements(current);
    UpdateLandingAbility();
  });
}

// Tests each unlocked hero as a team of one; the team as a whole is judged by
// `ValidateRequirements`.
CharacterModels BattlePreparationScreen::GetValidCharacters(const TeamCharactersValidator& validator) const {
  return Where(_characterService->GetAll(), [&](const auto& hero) {
    return hero->IsUnlocked() &&
           validator.RequirementsValidator().FulfillsRequirements(*_dungeon->Requirements(), {hero});
  });
}

void BattlePreparationScreen::InitializeTeamSlots() {
  // The callbacks go in before `SetTeam`, so that they are there when the team's loading is
  // reported.
  _teamPresenter->Initialize([this](int slot) { OnTeamSlotClicked(slot); },
                             [this](bool isFullyLoaded) {
                               isFullyLoaded ? _readyButton->Unlock(ReadyButtonLockKey)
                                             : _readyButton->Lock(ReadyButtonLockKey);
                             });
  _selectedTeam ? _teamPresenter->SetTeam(_selectedTeam) : _readyButton->Lock(EmptyTeamLockKey);
}

void BattlePreparationScreen::ValidateRequirements(const CharacterModels& heroes) {
  _dungeonService->EntryRequirementsValidator().ValidateRequirements(*_dungeon, heroes);
}

void BattlePreparationScreen::UpdateLandingAbility() {
  _landingAbilityView->Set(HasTeamSlotGotHero(LeaderIndex) ? Heroes()[LeaderIndex]->Blueprint().LandingAbilityId
                                                           : Guid());
}

// Filled slots run without gaps from 0, and the slot checks rest on that. The list is returned by
// value: changes to it reach the team only through `SetCharactersInTeam`.
CharacterModels BattlePreparationScreen::Heroes() const {
  return _selectedTeam ? WithoutAbsent(_selectedTeam->Characters()) : CharacterModels();
}

BattleSelectionType BattlePreparationScreen::GetSelectionType(int slot) const {
  return HasTeamSlotGotHero(slot) ? BattleSelectionType::Swap : BattleSelectionType::Empty;
}

// One place past the last hero is allowed, because a hero can be added there: with two heroes,
// slots 0 to 2 pass and 3 does not.
void BattlePreparationScreen::SetSelectedSlot(int slot) {
  if (slot > std::ssize(Heroes())) return;
  if (slot < 0) return ClearSelection();
  State().SelectedSlot = slot;
  ShowSelection(slot);
}

void BattlePreparationScreen::ShowSelection(int slot) {
  const auto heroes = Heroes();
  _teamPresenter->SetSelectedSlot(slot, GetSelectionType(slot));
  // The place after the last hero can be selected too, but has no hero whose colour could be
  // marked.
  if (HasTeamSlotGotHero(slot)) _dungeonPresenter->SetSelectedHero(*heroes[slot]);
  // Heroes hidden for an earlier choice may have left the team since, so all come back before the
  // present members are hidden. That way nobody can be picked twice.
  _collectionList->ShowAllHeroes();
  _collectionList->HideHeroes(heroes);
  _collectionList->Show(true);
  const Tween slide = SlideTo(_collectionList->Owner(), 0, ListInSeconds).With(Ease::InCubic);
  if (State().InTransition == UiTransitionMode::Skip) slide.Complete();
}

void BattlePreparationScreen::ClearSelection() {
  // Reset before the slide starts, so that `OnCollectionItemClicked` already sees no selection
  // while the list is moving.
  State().SelectedSlot = BattlePreparationScreenState::NoSlot;
  _teamPresenter->ClearSelection();
  _dungeonPresenter->ClearSelection();
  SceneObject& list = _collectionList->Owner();
  // The list moves down by its own height, from 0 to -400 for one 400 high, and is hidden only at
  // the end so that the slide can be seen.
  SlideTo(list, -UiRect::Of(list).Height(), ListOutSeconds).With(Ease::OutCubic).Then([this] {
    _collectionList->Show(false);
  });
}

// The first click chooses a filled slot, the second swaps and ends the choice. With heroes A, B, C
// and slot 0 chosen, a click on slot 2 gives C, B, A, and so a new leader. A second click on the
// same slot or on an empty one changes nothing in the team.
void BattlePreparationScreen::OnTeamSlotClicked(int slot) {
  if (!HasSelection()) {
    if (HasTeamSlotGotHero(slot)) return SetSelectedSlot(slot);
    return ShowTextMessage(*this, _missingHeroesText, _teamPresenter->GetItemPosition(slot));
  }
  const int selected = State().SelectedSlot;
  if (slot != selected && HasTeamSlotGotHero(slot) && HasTeamSlotGotHero(selected)) {
    auto heroes = Heroes();
    std::swap(heroes[slot], heroes[selected]);
    _teamService->SetCharactersInTeam(*_selectedTeam, heroes);
  }
  ClearSelection();
}

void BattlePreparationScreen::OnCollectionItemClicked(const std::shared_ptr<CharacterModel>& hero) {
  // The list takes clicks while it slides out.
  if (!HasSelection()) return;
  auto heroes = Heroes();
  if (HasTeamSlotGotHero(State().SelectedSlot)) {
    heroes[State().SelectedSlot] = hero;
  } else {
    // The chosen empty slot lies right after the last hero, so appending fills just that one: with
    // two heroes, slot 2.
    heroes.push_back(hero);
  }
  _teamService->SetCharactersInTeam(*_selectedTeam, heroes);
  ClearSelection();
}

void BattlePreparationScreen::OnReadyButtonClicked() {
  _uiService->CreateAndShow(UiId::LoadingOverlay);
  _uiService->DisableCameraDefaultCullingMask();
  _sceneService->LoadScene(SceneNames::GetCorrectCombatScene());
  // Comes last, as this screen may be among those that are closed.
  _uiService->CloseAllExceptCurrent();
}

}  // namespace Zendra::Vantorra::Game::Screens
