/*
 * Plays the tutorial's behaviours on a battle whose combatants are kept here and not by the
 * engine. An announced behaviour passes the filter in ExecuteNewBehaviour and goes to Play, which
 * applies it, plays the queued directors, brings the shown health in line and advances the
 * tutorial. The shared lists of heroes and enemies are the truth for all of this. A change of
 * health replaces a state instead of altering it, so plain pointers taken from the lists go stale
 * and have to be fetched again. InitializeInternal must finish before StartScript runs.
 */
#include "tutorial/battles/ftue_combat_scene_base.h"

#include "combat_scene/directors/landing_ability_sub_director.h"
#include "combat_scene/presentation/character_presentation.h"
#include "combat_screen/shell/combat_screen_base.h"
#include "commons/collections/lists.h"
#include "commons/enums.h"
#include "foundation/core/service_locator.h"
#include "foundation/loaders/character_picture_loaders.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/ui/android_button_listener.h"
#include "platform/scene/world.h"
#include "rules/combatants/player_combatant_factory.h"
#include "services/characters/character_service.h"
#include "services/ftue/ftue_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/profile/player_profile_service.h"
#include "services/state/global_state_service.h"
#include "tutorial/battles/scripted_states.h"

namespace Zendra::Vantorra::Game::Tutorial {
namespace {

using enum FtueStepBehaviourType;

// ExecuteNewBehaviour lets a type through when one of these two lists holds it, and Play picks its
// branch by the same lists.
constexpr std::array CardBehaviours{AddCard, RemoveCard, MergeCard};
constexpr std::array CombatantBehaviours{SetCombatantHealth, ShowCombatantHealthBar, PlayCombatantAnimation,
                                         HideCharacter, ShowCharacter};

// The pointers are borrowed from the shared states, in the same order.
CombatantList ListOf(const std::vector<std::shared_ptr<CombatantState>>& states) {
  return Select(states, [](const auto& state) { return state.get(); });
}

void SetTags(const CombatantList& team, const char* modelTag, const char* barTag) {
  // Numbers start at zero: the first hero gets "PlayerCharacter0" and "PlayerCharacterHealthBar0".
  // The patterns arrive as arguments, so fmt can check them only at run time.
  for (std::size_t i = 0; i < team.size(); ++i) {
    const CharacterPresentation& presentation = PresentationOf(*team[i]);
    presentation.Transform()->SetTag(fmt::format(fmt::runtime(modelTag), i));
    presentation.HealthBar()->GetUltimateCounterView()->Owner().SetTag(fmt::format(fmt::runtime(barTag), i));
  }
}

void PlayAnimation(CharacterPresentation& presentation, CharacterAnimationType animation) {
  // An earlier HideCharacter may have hidden the character, and its animation would then play
  // unseen.
  presentation.Show(true, false);
  switch (animation) {
    case CharacterAnimationType::Arrival: return presentation.PlayArrival();
    case CharacterAnimationType::Run: return presentation.PlayRun();
    // Only a scripted hit kills.
    case CharacterAnimationType::Hurt:
    case CharacterAnimationType::Death: return presentation.PlayHurtAnimation();
    case CharacterAnimationType::Victory: return presentation.PlayVictoryAnimation();
    case CharacterAnimationType::EnterExhaustion: return presentation.PlayExhaustionAnimation();
    case CharacterAnimationType::ExitExhaustion: return presentation.ExitExhaustionAnimation();
  }
}

}  // namespace

Routine FtueCombatSceneBase::InitializeInternal(std::shared_ptr<CombatSceneContext> context) {
  // Kept for the whole battle: each new wave reads the heroes and the default-team flag from this
  // step, even if the tutorial has moved on to another.
  _step = _ftueService->GetCurrentStep();
  co_await CombatSceneBase::InitializeInternal(std::move(context));
  _scriptedMarkers = std::make_unique<FtueMarkersSubDirector>(_presentationContext->Markers);
  _teamsLoader = std::make_unique<FtueCombatPresentationTeamsLoader>(_dungeonSettings);
  _combatDirectorController = std::make_shared<CombatDirectorController>();
}

void FtueCombatSceneBase::StartScript(std::shared_ptr<CombatManagerBase> combatManager) {
  InitializeEngine(std::move(combatManager));
  // The engine's state is only the starting point. SetCombatants replaces it on each wave with one
  // built from the scripted lists.
  _combatState = State();
  SetLoadingSettings(false);
  _combatScreen->Show();
  _combatScreen->HideBackButton();
  Owner().AddComponent<BackKeyBlocker>();
  _scriptedMarkers->HideAllMarkers();
  // Subscribed before TryExecuteBehaviour, or a behaviour announced during that call would be
  // missed and the script would never get going.
  _announcements = _ftueService->OnExecuteStepBehaviour.Subscribe(
      [this](const auto& behaviour, const auto&) { ExecuteNewBehaviour(behaviour); });
  _ftueService->TryExecuteBehaviour();
}

void FtueCombatSceneBase::ExecuteNewBehaviour(const FtueStepBehaviour& behaviour) {
  const auto type = behaviour.Type;
  // Other types are ignored, and the scene does not advance the tutorial for them.
  if (type == AddCombatDirector || type == FtueStepBehaviourType::SetTargetOnCharacter ||
      Contains(CardBehaviours, type) || Contains(CombatantBehaviours, type)) {
    // Play keeps this address across its awaits, so the behaviour has to outlive this call.
    Supervise(Play(&behaviour));
  }
}

Task<> FtueCombatSceneBase::Play(const FtueStepBehaviour* behaviour) {
  try {
    if (behaviour->Type == AddCombatDirector) {
      co_await Await(ExecuteCombatDirector(behaviour));
    } else if (behaviour->Type == FtueStepBehaviourType::SetTargetOnCharacter) {
      SetTargetOnCharacter(behaviour->Combatant);
    } else if (Contains(CombatantBehaviours, behaviour->Type)) {
      ExecuteCombatantBehaviour(*behaviour);
    } else if (!ExecuteCardBehaviour(*behaviour)) {
      FailAsUnplayable(*behaviour);
    }
    // Runs after every kind of behaviour, though only AddCombatDirector queues a director here.
    co_await PlayDirectors();
    // Once the directors are done, the shown health is set from the states, so it ends at the
    // scripted number whatever the animations displayed. Combatants without a presentation are
    // passed over.
    for (const CombatantState* combatant : AllCombatants()) {
      if (FindPresentation(*combatant)) PresentationOf(*combatant).SetHealth(Health(*combatant).ToDouble(), true);
    }
    // Must come last: advancing can announce the next behaviour, which starts another Play through
    // the subscription.
    _ftueService->Advance();
  } catch (const OperationCanceledException&) {
    // Cancellation is no failure of the script, so it passes on without unloading the scene as the
    // handler below does.
    throw;
  } catch (...) {
    // Its blocker would cover the way out.
    SystemOf<World>().UnloadScene(SceneNames::Ftue);
    throw;
  }
}

Task<> FtueCombatSceneBase::ExecuteCombatDirector(const FtueStepBehaviour* behaviour) {
  const Director director = co_await Await(CreateDirector(behaviour->CombatDirectorBlueprint.get()));
  // This call never returns, so a null director cannot reach the queue.
  if (!director) FailAsUnplayable(*behaviour);
  // Only queued here; Play starts it with PlayDirectors.
  _combatDirectorController->QueueDirector(director);
}

void FtueCombatSceneBase::FailAsUnplayable(const FtueStepBehaviour& behaviour) const {
  const FtueModel& model = _ftueService->GetModel();
  throw Exception(fmt::format("This battle cannot play behaviour {} ({}) of the tutorial's step \"{}\".",
                              FtueService::GetStepBehaviourIndex(model), EnumName(behaviour.Type),
                              model.CurrentStep->Id));
}

void FtueCombatSceneBase::ExecuteCombatantBehaviour(const FtueStepBehaviour& behaviour) {
  const CombatantState& combatant = GetByCharacter(AllCombatants(), behaviour.Combatant);
  if (behaviour.Type == SetCombatantHealth) {
    // The presentation is updated first. UpdateCombatantHealth replaces the state that `combatant`
    // refers to and moves the presentation to the new one, so afterwards this reference would no
    // longer find it.
    if (FindPresentation(combatant)) PresentationOf(combatant).SetHealth(behaviour.HealthAmount, false);
    return UpdateCombatantHealth(combatant.Combatant().Id, FixedPoint::FromLong(behaviour.HealthAmount));
  }
  CharacterPresentation& presentation = PresentationOf(combatant);
  if (behaviour.Type == ShowCombatantHealthBar) return presentation.SetHealthBar(behaviour.ShowHealthBar);
  if (behaviour.Type == PlayCombatantAnimation) return PlayAnimation(presentation, behaviour.Animation);
  // Only ShowCharacter and HideCharacter are left here. Showing gives Show(true, false) with the
  // health bar on, hiding gives Show(false, true) with it off.
  const bool isShown = behaviour.Type == ShowCharacter;
  presentation.Show(isShown, !isShown);
  presentation.SetHealthBar(isShown);
}

void FtueCombatSceneBase::SetTargetOnCharacter(const NamedId& characterId) {
  MarkersPresentation& markers = _presentationContext->Markers;
  // An empty id is a valid order to clear the markers, so it is handled before the look-up by
  // character.
  if (characterId.IsEmpty()) return markers.HideAllMarkers();
  const CombatantState& target = GetByCharacter(AllCombatants(), characterId);
  if (IsPlayer(target)) {
    markers.Show(MarkerType::SelectedAlly, PresentationOf(target).GetHealthBarAnchorPosition());
  } else {
    markers.Show(MarkerType::SelectedEnemy, PresentationOf(target).GetHeadAnchor());
  }
}

CombatInitializedDirectorContextBase FtueCombatSceneBase::PrepareInitialized() {
  // Sets up wave 0 already. If a wave director for index 0 follows, SetCombatants sees that
  // nothing has changed and returns.
  SetCombatants(0);
  return {Players(), _teamsLoader.get()};
}

WaveStartedDirectorBaseContext FtueCombatSceneBase::PrepareWave(const FtueWaveStartedDirectorBlueprint& blueprint) {
  // Must run before the context is filled, because it sets the heroes, the enemies and the
  // previous enemies that are read below.
  SetCombatants(blueprint.CurrentWaveIndex);
  return {
      .NumWaves = static_cast<int>(_combatState->Dungeon().AllWaves().size()),
      .PlayerCombatants = Players(),
      .EnemyCombatants = Enemies(),
      .PreviousEnemyCombatants = ListOf(_previousEnemyCombatants),
      .EnvironmentPresentation = &_presentationContext->Environment,
      .CombatPresentationTeamsLoader = _teamsLoader.get(),
      .MarkerSubDirector = _scriptedMarkers.get(),
  };
}

// The wave counts as completed when either side has nobody alive, so a lost battle sets the flag
// as well as a won one, and so does an empty team.
TurnStartedDirectorContextBase FtueCombatSceneBase::PrepareTurn(std::shared_ptr<AbilityResult> emptyResult) const {
  return {
      .Combatants = AllCombatants(),
      .AbilityResult = std::move(emptyResult),
      .IsWaveCompleted = CountAlive(Players()) == 0 || CountAlive(Enemies()) == 0,
      .MarkersSubDirector = _scriptedMarkers.get(),
  };
}

FtueAbilityResultFactory::Cast FtueCombatSceneBase::ApplyEffects(
    const FtueAbilityExecutionDirectorBlueprint& blueprint) {
  // New health replaces a state, so the targets are remembered by their ids.
  std::vector<Guid> targetIds;
  for (const FtueAbilityEffect& effect : blueprint.FtueAbilityEffects) {
    // The living are gathered again for each effect. If a wave holds two enemies of the same
    // character and one effect takes the first to zero health, the next effect on that character
    // finds the second.
    targetIds.push_back(GetByCharacter(GetAllAlive(AllCombatants()), effect.CharacterTarget).Combatant().Id);
    // An effect on another stat still makes its combatant a target, but changes no state.
    if (effect.StatType == Stat::Health) UpdateCombatantHealth(targetIds.back(), ToFixedPoint(effect.CurrentValue));
  }
  // Gathered after the loop, so the list holds the replaced states and the ids lead to the new
  // ones.
  const CombatantList all = AllCombatants();
  // Keeps the order of the effects and repeats a combatant that several effects hit: effects on A,
  // B and A give three entries.
  const CombatantList hit = Select(targetIds, [&](const Guid& id) { return GetCombatant(all, id); });
  // Characters can repeat in a wave, so a combatant that was really hit is preferred. The
  // blueprint's own choice is used only when no target matches.
  CombatantState* selected = FindByCharacter(hit, blueprint.SelectedCharacterGuid);
  return {&blueprint.GetCurrentCombatant(all), blueprint.GetTargetCombatants(all),
          selected ? selected : &blueprint.GetSelectedCombatant(all), hit, all};
}

AbilityExecutionDirectorContextBase FtueCombatSceneBase::PrepareAbility(
    const FtueAbilityExecutionDirectorBlueprint& blueprint, std::shared_ptr<AbilityResult> result) const {
  const bool isLanding = GetAbility(blueprint.AbilityGuid)->Type == AbilityType::Landing;
  // Initialisers run in the order written. The landing sub-director has to read the attacker
  // before the next one moves the result away.
  return {
      .LandingAbilitySubDirector =
          isLanding ? std::make_shared<LandingAbilitySubDirector>(Players(), Enemies(), *result->Attacker) : nullptr,
      .AbilityResult = std::move(result),
      .WaveIndex = _currentWave,
      .PresentationContext = _presentationContext.get(),
  };
}

CombatEndedDirectorContextBase FtueCombatSceneBase::PrepareEnd() {
  // Publishes the heroes as the script left them, with their replaced states, before the end
  // director is built.
  _globalState->PlayerCombatants = _playerCombatants;
  return {&_presentationContext->Environment};
}

// The step must contain a ForceGoToFtueCombat behaviour, since it configures the whole battle:
// which heroes fight and whether the default team is used.
const FtueStepBehaviour& FtueCombatSceneBase::CombatFtueBehaviour() const {
  return First(Deref(_step, "The tutorial's step").BehaviourList,
               [](const auto& behaviour) { return behaviour.Type == ForceGoToFtueCombat; });
}

std::vector<Guid> FtueCombatSceneBase::ScriptedHeroes() const {
  const FtueStepBehaviour& battle = CombatFtueBehaviour();
  std::vector<Guid> ids{battle.Combatant1Id.Id(), battle.Combatant2Id.Id(), battle.Combatant3Id.Id(),
                        battle.Combatant4Id.Id()};
  // Slots without a hero hold a default id. With only the first and third filled, the result has
  // two ids, still in slot order.
  std::erase(ids, Guid());
  return ids;
}

CombatantList FtueCombatSceneBase::Players() const { return ListOf(_playerCombatants); }

CombatantList FtueCombatSceneBase::Enemies() const { return ListOf(_enemyCombatants); }

CombatantList FtueCombatSceneBase::AllCombatants() const {
  CombatantList all = Players();
  std::ranges::copy(Enemies(), std::back_inserter(all));
  return all;
}

void FtueCombatSceneBase::SetCombatantTags() const {
  SetTags(Players(), PlayerCharacterTag, PlayerCharacterHealthBarTag);
  SetTags(Enemies(), EnemyCharacterTag, EnemyCharacterHealthBarTag);
}

void FtueCombatSceneBase::SetCombatants(int waveIndex) {
  // Asking for the current wave again changes nothing. The index starts at -1, so the first call
  // with 0 gets through, and without OnWaveEnd, as no wave has ended yet.
  if (waveIndex == _currentWave) return;
  if (waveIndex > 0) OnWaveEnd();
  _currentWave = waveIndex;
  // Taken only while the list is empty, so on later waves the heroes keep their scripted health.
  // With default combatants this is skipped, and the next call makes the listed heroes that are
  // not in the team.
  if (!CombatFtueBehaviour().UseDefaultCombatants && _playerCombatants.empty()) {
    _playerCombatants = _combatState->Players().SharedCombatants();
  }
  FillWithLockedCombatants();
  for (const auto& hero : _playerCombatants)
    ServiceLocator<CharacterAvatarIconLoader>::Service().Load(hero->Character().AssetId);

  auto dungeon =
      std::make_unique<FtueDungeonState>(_combatState->Dungeon().Dungeon(), _combatState->Dungeon().AllWaves());
  // The current wave is null until this is set, and the next statement reads its enemies.
  dungeon->SetCurrentWave(waveIndex);
  // The enemies must be taken before the dungeon is moved into the new state below. The old ones
  // are kept for the director of the next wave; on the first wave that list is empty.
  _previousEnemyCombatants = std::exchange(_enemyCombatants, dungeon->CurrentWave()->Npcs().SharedCombatants());
  _combatState = std::make_shared<CombatState>(std::move(dungeon), TeamState(_playerCombatants));
}

void FtueCombatSceneBase::FillWithLockedCombatants() {
  // Only heroes of the script that are not yet in the team are made, so the ones already there
  // keep their states.
  const auto missing = Where(ScriptedHeroes(), [&](const Guid& id) { return !FindByCharacter(Players(), id); });
  const Guid playerId = ServiceLocator<IPlayerProfileService>::Service().PlayerProfileModel().Loaded().Id;
  const FtueReadOnlyConfigHandler config;
  const PlayerCombatantFactory heroFactory(config);
  const CombatantStateFactory stateFactory(_gateway->Blueprints().CharacterRepository(),
                                           _gateway->Blueprints().AbilityRepository());
  for (const Guid& id : missing) {
    PlayerCombatant hero =
        heroFactory.Create(playerId, ServiceLocator<ICharacterService>::Service().CreateOrGet(id)->Blueprint());
    // No repository gives it an id, yet a change of health finds its combatant by that.
    hero.Id = AsGuid(fmt::format("scripted hero {}", _playerCombatants.size()));
    // The list grows with each hero, and the next id is made from its size: after two existing
    // heroes come "scripted hero 2" and "scripted hero 3".
    _playerCombatants.push_back(stateFactory.Create(hero, CombatantType::Player));
  }
}

void FtueCombatSceneBase::UpdateCombatantHealth(const Guid& combatantId, FixedPoint health) {
  // The id does not tell the side, so both teams are searched. An id found in neither changes
  // nothing.
  for (States* team : {&_playerCombatants, &_enemyCombatants}) {
    auto* state = FindFirst(*team, [&](const auto& member) { return member->Combatant().Id == combatantId; });
    // The new state takes the old one's place in the list, so the order of the team and the
    // numbers in its tags stay the same.
    if (state)
      _replacedCombatants.push_back(std::exchange(*state, CreateCombatantStateWithCorrectStat(**state, health)));
  }
}

}  // namespace Zendra::Vantorra::Game::Tutorial
