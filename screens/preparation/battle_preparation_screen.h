/*
 * Ties battle preparation together: a factory seeds the state with the current campaign and
 * dungeon, and the screen reads that state when it starts and writes the chosen slot back into it.
 * The screen keeps no hero list of its own but asks the selected team each time, and hears of
 * changes through a subscription. The leader's ability is shown by a separate view, which is
 * handed nothing but an id.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/ui/ui_base.h"
#include "platform/container/injected.h"
#include "platform/input/pointer_target.h"
#include "platform/ui/label.h"
#include "services/characters/character_model.h"

namespace Zendra::Vantorra::Game {
class ApiGatewayClient;
class DungeonModel;
class DungeonService;
class ICharacterService;
class IPlayerProfileService;
class ISceneService;
class IUiService;
class TeamCharactersValidator;
class TeamModel;
class TeamService;
struct GlobalStateService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

class BattlePreparationDungeonPresenter;
class BattlePreparationReadyButton;
class DungeonEntryRequirementsPresenter;
class HeroCollectionList;
class HeroTeamPresenter;
enum class BattleSelectionType;

struct BattlePreparationScreenState : UiState {
  // `HasSelection` and `SetSelectedSlot` take every negative number as no choice, not just this
  // one.
  static constexpr int NoSlot = -1;

  // Counts from 0. The screen updates it with each choice, so a state that is passed in again
  // brings the choice back.
  int SelectedSlot = NoSlot;
  /// Absent: the player's first team.
  std::optional<Guid> SelectedTeam;
  std::string CampaignId;
  // Looked up first when the screen starts; the requirements come from the dungeon found by it.
  std::string DungeonId;
};

class BattlePreparationScreenStateFactory final : public UiStateFactoryOf<BattlePreparationScreenState> {
  BattlePreparationScreenState CreateState() override;

  Injected<GlobalStateService> _globalStateService;

  BOOST_DESCRIBE_CLASS(BattlePreparationScreenStateFactory, (UiStateFactory), (), (), ())
};

/// Describes the ability with which the team's leader opens the battle.
class BattlePreparationLandingAbilityView final : public Component {
 public:
  static constexpr const char* LeaderSkillTitle = "Leader Skill";

  /// An unknown ability leaves the panel blank.
  void Set(const Guid& abilityId);

 private:
  Ref<Label> _titleText;
  Ref<Label> _descriptionText;

  // Asked anew at each `Set`; the view keeps no ability.
  Injected<ApiGatewayClient> _gateway;

  BOOST_DESCRIBE_CLASS(BattlePreparationLandingAbilityView, (Component), (), (), (_titleText, _descriptionText))
};

/// The last stop before a battle, where the player makes up the team. The battle reads that team from the server, so
/// every change is posted at once.
class BattlePreparationScreen final : public UiBaseOf<BattlePreparationScreenState>, public IPointerTarget {
 public:
  // The leader is whoever stands first, so a swap with this slot also changes the ability shown.
  static constexpr int LeaderIndex = 0;
  // Follows the loading of the team's characters. It is separate from the key below, so that a
  // finished load does not lift the lock for a missing team.
  static constexpr const char* ReadyButtonLockKey = "TeamCharactersLoading";
  static constexpr const char* EmptyTeamLockKey = "EmptyTeam";

  void Terminate() override;
  bool OnPointerClick(const PointerEvent& event) override;

 private:
  void InitializeInternal(BattlePreparationScreenState& state) override;
  void SetSelectedTeam(const std::optional<Guid>& teamId, const TeamCharactersValidator& validator);
  CharacterModels GetValidCharacters(const TeamCharactersValidator& validator) const;
  void InitializeTeamSlots();
  void ValidateRequirements(const CharacterModels& heroes);
  void UpdateLandingAbility();

  CharacterModels Heroes() const;
  bool HasSelection() const { return State().SelectedSlot >= 0; }
  // Comparing with the count is enough, since `Heroes` has no gaps. The slot must not be negative:
  // -1 would pass, so callers that read it from the state ask `HasSelection` first.
  bool HasTeamSlotGotHero(int slot) const { return slot < std::ssize(Heroes()); }
  BattleSelectionType GetSelectionType(int slot) const;
  void SetSelectedSlot(int slot);
  void ShowSelection(int slot);
  void ClearSelection();

  void OnTeamSlotClicked(int slot);
  void OnCollectionItemClicked(const std::shared_ptr<CharacterModel>& hero);
  void OnReadyButtonClicked();

  Ref<Button> _backButton;
  Ref<Button> _homeButton;
  Ref<HeroTeamPresenter> _teamPresenter;
  Ref<HeroCollectionList> _collectionList;
  Ref<BattlePreparationLandingAbilityView> _landingAbilityView;
  Ref<BattlePreparationReadyButton> _readyButton;
  Ref<BattlePreparationDungeonPresenter> _dungeonPresenter;
  Ref<DungeonEntryRequirementsPresenter> _entryRequirementsPresenter;
  std::string _missingHeroesText = "Not enough heroes";

  Injected<ICharacterService> _characterService;
  Injected<DungeonService> _dungeonService;
  Injected<TeamService> _teamService;
  Injected<IPlayerProfileService> _playerProfileService;
  Injected<IUiService> _uiService;
  Injected<ISceneService> _sceneService;
  // Set before anything else in `InitializeInternal`; the requirement checks dereference it
  // without a test.
  std::shared_ptr<DungeonModel> _dungeon;
  /// Null when none of the player's heroes may enter.
  std::shared_ptr<TeamModel> _selectedTeam;
  // Stays empty when no team was accepted; `Terminate` disposes of it either way.
  Subscription _teamChanges;

  BOOST_DESCRIBE_CLASS(BattlePreparationScreen, (UiBase), (), (),
                       (_backButton, _homeButton, _teamPresenter, _collectionList, _landingAbilityView, _readyButton,
                        _dungeonPresenter, _entryRequirementsPresenter, _missingHeroesText))
};

}  // namespace Zendra::Vantorra::Game::Screens
