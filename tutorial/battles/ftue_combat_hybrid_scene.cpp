/*
 * Turns the tutorial's director blueprints into hybrid directors and its card behaviours into
 * changes of the scripted hand. Initialisation builds the camera movement, the card sub-director
 * and the input, then sets the combat service's rules. StartScript comes last, because it can
 * execute a behaviour at once and that behaviour may need all of these. From then on the base
 * class calls in here as behaviours arrive. Directors and card behaviours share one card
 * sub-director, so both work on the same hand.
 */
#include "tutorial/battles/ftue_combat_hybrid_scene.h"

#include "combat_scene/presentation/character_presentation.h"
#include "combat_screen/shell/combat_hybrid_screen.h"
#include "commons/collections/lists.h"
#include "foundation/core/service_locator.h"
#include "platform/assets/register_type.h"
#include "services/characters/character_service.h"
#include "services/gateway/api_gateway_client.h"
#include "tutorial/overlay/awaited_actions.h"

namespace Zendra::Vantorra::Game::Tutorial {

REGISTER_TYPE(FtueCombatHybridScene);

Routine FtueCombatHybridScene::InitializeInternal(std::shared_ptr<CombatSceneContext> context) {
  co_await FtueCombatSceneBase::InitializeInternal(std::move(context));
  _cameraMovement = Instantiate(_cameraMovementTemplate, _dungeonSettings->CameraRig, Injection::On);
  const auto manager = _gateway->CombatClient().CreateCombatManager();
  _cardSubDirector = std::make_unique<FtueCardSubDirector>(*manager, *_combatService);
  // The hand holds only what the script deals.
  _cardSubDirector->Terminate();
  _input = std::make_shared<PlayerHybridInputHandler>(_targets);
  ConnectCombatService();
  StartScript(manager);
}

std::shared_ptr<CombatPresentationContextBase> FtueCombatHybridScene::CreatePresentationContext(
    Ref<CombatMarkerBase> groundMarker, Ref<CombatScreenBase> screen) {
  return std::make_shared<CombatHybridPresentationContext>(std::move(groundMarker), screen.As<CombatHybridScreen>());
}

void FtueCombatHybridScene::ConnectCombatService() {
  auto& characters = ServiceLocator<ICharacterService>::Service();
  _combatService->SetCurrentCombatants(
      Select(ScriptedHeroes(), [&](const Guid& id) { return characters.CreateOrGet(id); }));
  _combatService->SetWhenAllEnemiesAreDefeated(false);
  // The lambda looks up the current behaviour on each call, so the rules follow the tutorial
  // without being set again. Between behaviours the look-up gives null and the answer is false.
  const auto isAwaited = [&ftue = *_ftueService](const Hybrid::CombatAction& action) {
    const FtueStepBehaviour* behaviour = ftue.GetCurrentStepBehaviour();
    return behaviour && IsAwaitedBy(*behaviour, action);
  };
  // A play is described by the card alone, a move by the card and its new position, so one check
  // serves both rules.
  _combatService->SetCardRule([=](const Guid& cardId) { return isAwaited({cardId}); });
  _combatService->SetMoveRule([=](const Guid& cardId, int position) { return isAwaited({cardId, position}); });
}

void FtueCombatHybridScene::OnBattleStopped() {
  FtueCombatSceneBase::OnBattleStopped();
  // The input exists only once initialisation has reached it. A battle stopped before that has not
  // connected the combat service either, so there is nothing more to end.
  if (!_input) return;
  _input->Terminate();
  _combatService->SetWhenCardsCanBePlayed(false);
  _combatService->Terminate();
}

Task<Director> FtueCombatHybridScene::CreateDirector(const FtueCombatDirectorBlueprint* blueprint) {
  // A null blueprint fails every cast below and so ends at the final return, like a blueprint of
  // the classic battle. The base class turns that null director into an exception.
  if (const auto* start = dynamic_cast<const FtueHybridCombatInitializedDirectorBlueprint*>(blueprint)) {
    co_return FtueHybridCombatInitializedDirectorFactory(*start, {PrepareInitialized(), _cardSubDirector.get()})
        .Create();
  }
  if (const auto* wave = dynamic_cast<const FtueHybridWaveStartedDirectorBlueprint*>(blueprint)) {
    FtueHybridWaveStartedDirectorFactory factory(*wave, PrepareWave(*wave));
    // Read after PrepareWave, which may only now have filled the list of heroes. The whole team
    // counts here, the fallen too: three heroes give (3, 3). StartTurn counts only the living.
    const int moves = static_cast<int>(Players().size());
    _combatService->CombatModel().OnMaxMovesChanged(moves, moves);
    co_return factory.Create();
  }
  if (const auto* turn = dynamic_cast<const FtueHybridTurnStartedDirectorBlueprint*>(blueprint)) {
    co_return co_await StartTurn(turn);
  }
  if (const auto* ability = dynamic_cast<const FtueHybridAbilityExecutionDirectorBlueprint*>(blueprint)) {
    co_return ExecuteAbility(*ability);
  }
  if (const auto* end = dynamic_cast<const FtueHybridCombatEndedDirectorBlueprint*>(blueprint)) {
    if (_cameraMovement) _cameraMovement->Owner().Destroy();
    co_return FtueHybridCombatEndedDirectorFactory(*end, {PrepareEnd(), &*_signalBus}).Create();
  }
  co_return nullptr;
}

Task<Director> FtueCombatHybridScene::StartTurn(const FtueHybridTurnStartedDirectorBlueprint* blueprint) {
  // Tags go by position in the team, and a new wave brings other enemies, so they are set again on
  // each turn.
  SetCombatantTags();
  co_await Await(WaitSeconds(DelayBeforeStartNewTurnDirector));
  // Counted after the wait and for the player's turn only: with three heroes, one of them fallen,
  // the counter is set to 2.
  if (blueprint->CombatantType == CombatantType::Player) _combatService->SetMovesCounter(CountAlive(Players()));
  HybridTurnStartedDirectorContext context{PrepareTurn(std::make_shared<HybridAbilityResult>()), &*_combatService,
                                           _cardSubDirector.get()};
  context.MessengerService = &*_messengerService;
  context.StatusEffectResultHandler = std::make_shared<StatusEffectResultHandler>(_taskDelayer);
  co_return FtueHybridTurnStartedDirectorFactory(*blueprint, std::move(context)).Create();
}

Director FtueCombatHybridScene::ExecuteAbility(const FtueHybridAbilityExecutionDirectorBlueprint& blueprint) {
  // The effects come first, because the result below is built from the states that already carry
  // the new health.
  const auto cast = ApplyEffects(blueprint);
  HybridAbilityExecutionDirectorContext context{
      PrepareAbility(blueprint, FtueAbilityResultFactory().CreateHybrid(blueprint, cast))};
  context.SignalBus = &*_signalBus;
  // The director knows meters by the combatant's id, so it finds none of these.
  for (const FtueUltimateMeter& meter : blueprint.UltimateMeter) {
    _cardSubDirector->OnUltimateChange(meter.CombatantId, meter.CurrentCharge);
    // A meter may name a character that is not in this battle; then only the sub-director hears of
    // it. The search uses the list gathered after the effects, since replaced states have lost
    // their presentations.
    if (const auto* owner = FindByCharacter(cast.All, meter.CombatantId))
      PresentationOf(*owner).SetUltimateCharge(meter.CurrentCharge);
  }
  return FtueHybridAbilityExecutionDirectorFactory(blueprint, std::move(context)).Create(*_cardSubDirector);
}

bool FtueCombatHybridScene::ExecuteCardBehaviour(const FtueStepBehaviour& behaviour) {
  if (behaviour.Type == FtueStepBehaviourType::AddCard) {
    _cardSubDirector->OnCardAdd(behaviour.CardGuid, behaviour.AbilityGuid, behaviour.CardLevel);
  } else if (behaviour.Type == FtueStepBehaviourType::RemoveCard) {
    // The last branch needs no test: Play sends only the types of CardBehaviours here, and merging
    // is the one left. A new card type needs its own branch, or it would be merged.
    _cardSubDirector->OnCardRemove(behaviour.CardGuid, behaviour.CardLostReason);
  } else {
    _cardSubDirector->OnCardMerge(behaviour.CardGuid, behaviour.AbilityGuid, behaviour.CardLevel,
                                  behaviour.CardIdToRemove0, behaviour.CardIdToRemove1);
  }
  // True means that the type is known here, not that the hand changed. A removal of a card that is
  // not in the hand also counts as played, and the tutorial goes on.
  return true;
}

}  // namespace Zendra::Vantorra::Game::Tutorial
