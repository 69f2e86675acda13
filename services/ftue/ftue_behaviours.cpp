/*
 * Performs the tutorial behaviours that need no view. An Execute first lets Accept check the
 * behaviour's type, then does its work on the scene, the UI or the server, and finally moves the
 * tutorial on through FtueService. Advance also tries the next behaviour at once and can lead to
 * another Execute before it returns, so nothing here follows it. The two scene changes use
 * GoToNextStepBehaviour instead, which moves the position without announcing anything.
 */
#include "services/ftue/ftue_behaviours.h"

#include "commons/collections/lists.h"
#include "foundation/core/service_locator.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/scenes/scene_service.h"
#include "foundation/ui/ui_service.h"
#include "platform/scene/world.h"
#include "services/analytics/analytics_adapter.h"
#include "services/dungeons/dungeon_service.h"
#include "services/ftue/ftue_service.h"
#include "services/ftue/tutorial_step_event.h"
#include "services/gateway/api_gateway_client.h"
#include "services/islands/island_service.h"
#include "services/profile/player_profile_service.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game {
namespace {

using enum FtueStepBehaviourType;

FtueService& Ftue() { return ServiceLocator<FtueService>::Service(); }
IUiService& Ui() { return ServiceLocator<IUiService>::Service(); }
GlobalStateService& GlobalState() { return ServiceLocator<GlobalStateService>::Service(); }
void Report(const TutorialStepEvent& event) { ServiceLocator<IAnalyticsAdapter>::Service().LogEvent(event); }

// Runs before any side effect, so a behaviour handed to the wrong class throws and leaves the game
// and the tutorial's position as they were.
void Accept(const FtueStepBehaviour& behaviour, std::initializer_list<FtueStepBehaviourType> types) {
  if (!Contains(types, behaviour.Type)) throw Exception("Wrong Behaviour Type Created!");
}

// The walk goes on until a tagged object yields the component; an object with the tag but without
// the component does not end it. The suffix tells in the exception which use failed.
IFtueAbilityButton& FindAbilityButton(const FtueStepBehaviour& behaviour, const char* messageSuffix) {
  IFtueAbilityButton* button = nullptr;
  SystemOf<World>().Walk(Among::All, [&](SceneObject& object) {
    if (object.Tag() == behaviour.HideShowAbilityTag) button = object.FindComponent<IFtueAbilityButton>();
    return !button;
  });
  if (!button) throw Exception("AbilityButton with tag " + behaviour.HideShowAbilityTag + messageSuffix);
  return *button;
}

/// The empty id for a hero that the player does not own; the server drops it.
Guid FindCombatantBasedOnCharacterGuid(ApiGatewayClient& gateway, const Guid& characterId) {
  const auto heroes = gateway.PlayerCombatantsClient().GetPlayerCombatants();
  const auto* hero = FindFirst(heroes, [&](const PlayerCombatant& owned) { return owned.CharacterId == characterId; });
  return hero ? hero->Id : Guid();
}

// Keeps the order of the four slots and closes the gaps: ids A, empty, C, empty give two entries.
// An id that is set but not owned still takes an entry, with the empty id.
std::vector<Guid> GetCombatants(ApiGatewayClient& gateway, const FtueStepBehaviour& behaviour) {
  std::vector<Guid> combatants;
  for (const auto& id :
       {behaviour.Combatant1Id, behaviour.Combatant2Id, behaviour.Combatant3Id, behaviour.Combatant4Id}) {
    if (id != Guid()) combatants.push_back(FindCombatantBasedOnCharacterGuid(gateway, id));
  }
  return combatants;
}

}  // namespace

void FtueForceGoToCombatBehaviour::Execute(const FtueStepBehaviour& behaviour) {
  Accept(behaviour, {ForceGoToCombat, ForceGoToFtueCombat});
  auto& state = GlobalState();
  state.CurrentIslandId = ServiceLocator<IIslandService>::Service().CreateOrGet(behaviour.CampaignId)->Blueprint().Id;
  state.CurrentDungeonId = behaviour.DungeonId;

  auto& gateway = ServiceLocator<ApiGatewayClient>::Service();
  // The first team is the one that fights. With no team at(0) throws, and since the tutorial has
  // not moved yet, it still stands at this behaviour.
  const Guid teamId = gateway.PlayerTeamClient().Get().at(0).Id;
  gateway.PlayerTeamClient().SetCombatants(teamId, GetCombatants(gateway, behaviour));
  state.PlayerTeamId = teamId;

  // Moves on without announcing, so the next behaviour is not performed in the scene that is being
  // left. If this was the step's last behaviour, the step is completed and saved here, before the
  // load.
  Ftue().GoToNextStepBehaviour();
  Report(TutorialStepEventFactory().Create(2, FtueStepBehaviourAnalyticsDescription::Level0Started));
  Ui().DisableCameraDefaultCullingMask();
  if (!_ignoreLoadingScreen) Ui().CreateAndShow(UiId::LoadingOverlay);
  ServiceLocator<ISceneService>::Service().LoadScene(_sceneToLoad);
  if (!_ignoreLoadingScreen) Ui().CloseAllExceptCurrent();
}

void FtueForceGoToMainBehaviour::Execute(const FtueStepBehaviour& behaviour) {
  Accept(behaviour, {ForceGoToMain});
  Ftue().GoToNextStepBehaviour();
  ServiceLocator<ISceneService>::Service().LoadScene(SceneNames::Main);
  Ui().CloseAllExceptCurrent();
}

void FtueWaitForSelectAbilityBehaviour::Execute(const FtueStepBehaviour& behaviour) {
  Accept(behaviour, {WaitForSelectAbility, WaitForSelectAnyAbility});
  Ftue().Advance();
}

void FtueWaitForCardActionBehaviour::Execute(const FtueStepBehaviour& behaviour) {
  Accept(behaviour, {WaitForCardUse, WaitForAnyCardUse, WaitForCardMove, WaitForAnyCardMove, WaitForSkipMovement});
  // The user-interaction flag stays false, so TryExecuteBehaviour sends no analytics event for
  // this behaviour.
  Ftue().Advance();
}

void FtueShowHideAbilityBehaviour::Execute(const FtueStepBehaviour& behaviour) {
  Accept(behaviour, {HideAbilityButton, ShowAbilityButton});
  FindAbilityButton(behaviour, " not found for use in Hide/Show ability button")
      .ShowGraphics(behaviour.Type == ShowAbilityButton);
  Ftue().Advance();
}

void FtueInteractabilityAbilityBehaviour::Execute(const FtueStepBehaviour& behaviour) {
  Accept(behaviour, {AbilityButtonInteractable, AbilityButtonNotInteractable});
  FindAbilityButton(behaviour, " not found for use to set interactability of ability button")
      .SetButtonInteractability(behaviour.Type == AbilityButtonInteractable);
  Ftue().Advance();
}

void FtueShowAbilityButtonCooldownBehaviour::Execute(const FtueStepBehaviour& behaviour) {
  Accept(behaviour, {ShowAbilityButtonCooldown});
  FindAbilityButton(behaviour, " not found for use in Hide/Show ability button cooldown")
      .SetCooldown(behaviour.AbilityButtonCooldown);
  Ftue().Advance();
}

void FtueWaitForAbilityButtonPressBehaviour::Execute(const FtueStepBehaviour& behaviour) {
  Accept(behaviour, {WaitForAbilityButtonPress});
  // Only arms the button; the tutorial stays here until the click. The true marks a user
  // interaction, which makes the service report this behaviour, by then the previous one, if it
  // has an analytics description.
  FindAbilityButton(behaviour, " not found for use in ability button press").SetupWaitForClick([] {
    Ftue().Advance(std::string(), true);
  });
}

void FtueShowUiScreenBehaviour::Execute(const FtueStepBehaviour& behaviour) {
  Accept(behaviour, {ShowUiScreen});
  const auto screen = Ui().CreateAndShow(behaviour.UiType);
  if (behaviour.ScreenSiblingIndex == FtueScreenSiblingIndex::LastSibling) screen->Owner().SetAsLastSibling();
  if (behaviour.ScreenSiblingIndex == FtueScreenSiblingIndex::FirstSibling) screen->Owner().SetAsFirstSibling();
  if (behaviour.ExecuteNextBehaviour) Ftue().Advance();
}

void FtueCloseUiScreenBehaviour::Execute(const FtueStepBehaviour& behaviour) {
  Accept(behaviour, {CloseUiScreen});
  // A screen that is not open is no error: nothing is closed, and the flag below still decides
  // whether to advance.
  if (const auto screen = Ui().GetById(EnumName(behaviour.UiType))) Ui().Close(screen);
  if (behaviour.ExecuteNextBehaviour) Ftue().Advance();
}

void PlayerStartDungeonBehaviour::Execute(const FtueStepBehaviour& behaviour) {
  Accept(behaviour, {PlayerStartDungeon});
  if (GlobalState().CurrentDungeonId != _dungeonId) return;
  // Reported here because Advance, called without the user-interaction flag, sends no event for
  // this behaviour.
  Report(TutorialStepEventFactory().Create(behaviour));
  Ftue().Advance();
}

void PlayerFinishDungeonBehaviour::Execute(const FtueStepBehaviour& behaviour) {
  Accept(behaviour, {PlayerFinishDungeon});
  const auto dungeon = ServiceLocator<DungeonService>::Service().Get(_dungeonId);
  // A dungeon that the service does not know counts as unfinished.
  if (GlobalState().CurrentDungeonId != _dungeonId || !dungeon || !dungeon->HasBeenPlayed()) return;
  Report(TutorialStepEventFactory().Create(behaviour));
  Ftue().Advance();
}

void PlayerLevelUpBehaviour::Execute(const FtueStepBehaviour& behaviour) {
  Accept(behaviour, {PlayerLevelUp});
  if (ServiceLocator<IPlayerProfileService>::Service().PlayerProfileModel().Loaded().Level != _level) return;
  // The level is appended to the description's name: Level1Finished with level 2 gives
  // "Level1Finished2".
  const auto details = fmt::format("{}{}", EnumName(behaviour.FtueStepBehaviourAnalyticsDescription), _level);
  Report(TutorialStepEventFactory().Create(behaviour.FtueStepBehaviourAnalyticsIndex, details));
  Ftue().Advance();
}

}  // namespace Zendra::Vantorra::Game
