/*
 * Turns engine states into what the classic battle screen shows. A factory's `Create` packs the
 * base context with the screen, or its turn-order bar, into a director, and the director does its
 * own screen work before handing over to the base class. For a turn, the bar's movement commands
 * and the status effects are worked out in `Create`, while the engine state is at hand, and are
 * played later from what the director holds.
 */
#include "combat_scene/classic/classic_directors.h"

#include "combat_scene/directors/markers_sub_director.h"
#include "combat_screen/classic/combat_classic_screen.h"
#include "combat_screen/classic/turn_order_presenter.h"
#include "commons/guards.h"

namespace Zendra::Vantorra::Game::Core::Combats {

void ClassicWaveStartedDirector::SwitchRoom(bool hideHeroes) {
  // Emptied first, so the bar shows no one from before while the base class changes the room.
  _turnOrderPresenter->Clear();
  WaveStartedDirectorBase::SwitchRoom(hideHeroes);
}

ClassicWaveStartedDirectorFactory::ClassicWaveStartedDirectorFactory(
    CombatManagerBase& combatManager, CombatClassicPresentationContext& presentationContext,
    CombatPresentationTeamsLoaderBase& teamsLoader, MarkersSubDirectorBase& markersSubDirector)
    : WaveStartedDirectorFactoryBase(combatManager, presentationContext, teamsLoader, markersSubDirector),
      _combatClassicScreen(presentationContext.CombatScreen) {}

// The presenter is fetched from the screen at each call, so the factory need hold the screen
// alone.
std::shared_ptr<ICombatDirector> ClassicWaveStartedDirectorFactory::Create(CombatState& state) {
  return std::make_shared<ClassicWaveStartedDirector>(
      ClassicWaveStartedDirectorContext{CreateDirectorContext(state), &_combatClassicScreen->TurnOrder()});
}

// The pointer is checked once here, and the other methods use the reference without a null test.
ClassicTurnStartedDirector::ClassicTurnStartedDirector(const ClassicTurnStartedDirectorContext& context)
    : TurnStartedDirectorBase(static_cast<const TurnStartedDirectorContextBase&>(context)),
      _currentCombatant(Deref(context.CurrentCombatant, "The current combatant")),
      _combatScreen(context.CombatScreen),
      _turnOrderMovementCommands(context.TurnOrderMovementCommands) {}

// Not a coroutine: the marker and the bar are updated during the call itself, before the base
// class makes its task.
Task<> ClassicTurnStartedDirector::ExecuteAsync() {
  _context.MarkersSubDirector->SetActiveCharacterMarker(_currentCombatant);
  // Also for a turn that ends at once: the commands of the next one start from these.
  _combatScreen->TurnOrder().Refresh(_turnOrderMovementCommands);
  return TurnStartedDirectorBase::ExecuteAsync();
}

bool ClassicTurnStartedDirector::ShouldStartTurn() const {
  // Death is tested first, so a combatant that died before its turn fails whatever the base class
  // would say.
  return IsAlive(_currentCombatant) && TurnStartedDirectorBase::ShouldStartTurn();
}

void ClassicTurnStartedDirector::StartTurn() {
  // On a turn of the other side the panel goes away, so a hero's info does not linger.
  IsPlayer(_currentCombatant) ? _combatScreen->SetCombatantInfo(_currentCombatant) : _combatScreen->HideCombatantInfo();
  TurnStartedDirectorBase::StartTurn();
}

ClassicTurnStartedDirectorFactory::ClassicTurnStartedDirectorFactory(
    CombatManagerBase& combatManager, CombatClassicPresentationContext& presentationContext,
    MarkersSubDirectorBase& markersSubDirector, TurnOrderMovementController& turnOrderMovementController,
    IMessengerService& messengerService, std::shared_ptr<ITaskDelayer> taskDelayer)
    : TurnStartedDirectorFactoryBase(combatManager, markersSubDirector, messengerService, std::move(taskDelayer),
                                     std::make_shared<ClassicAbilityResultFactory>(combatManager)),
      _combatClassicScreen(presentationContext.CombatScreen),
      _turnOrderMovementController(turnOrderMovementController) {}

std::shared_ptr<ICombatDirector> ClassicTurnStartedDirectorFactory::Create(CombatState& combatState) {
  const TurnOrderState& turnOrder = combatState.CurrentTurnOrder();
  CombatantState& current = Deref(turnOrder.CurrentCombatant(), "The current combatant");
  ClassicTurnStartedDirectorContext context{CreateDirectorContext(combatState), &current, _combatClassicScreen,
                                            _turnOrderMovementController.ResolveChanges(turnOrder)};
  // `CacheStatusEffects` runs once, here; the function hands out that stored result however late
  // it is called.
  context.StatusEffects = [effects = CacheStatusEffects(current)] { return effects; };
  return std::make_shared<ClassicTurnStartedDirector>(context);
}

Task<> ClassicAbilityExecutionDirector::ExecuteAsync() {
  // An ability without effect ends here: the combatant info stays as it was and nothing is synced.
  if (!Result().AbilityDidAnything()) co_return;
  _combatClassicScreen->HideCombatantInfo();
  // A hero's ultimate is one of its active abilities here, which the computer chooses first. Unplayed, its hits
  // would come all at once afterwards, and late.
  co_await Await(PerformAsync(Type() != AbilityType::Passive));
  // Reached after the performance has been awaited, for passive abilities too, for which
  // `PerformAsync` gets false.
  SyncAbilityResult();
}

ClassicAbilityExecutionDirectorFactory::ClassicAbilityExecutionDirectorFactory(
    CombatManagerBase& combatManager, CombatClassicPresentationContext& presentationContext)
    : AbilityExecutionDirectorFactoryBase(combatManager, presentationContext,
                                          std::make_shared<ClassicAbilityResultFactory>(combatManager)),
      _combatClassicScreen(presentationContext.CombatScreen) {}

std::shared_ptr<ICombatDirector> ClassicAbilityExecutionDirectorFactory::Create(CombatState& combatState) {
  return std::make_shared<ClassicAbilityExecutionDirector>(
      ClassicAbilityExecutionDirectorContext{CreateDirectorContext(combatState), _combatClassicScreen});
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
