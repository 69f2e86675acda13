/*
 * Plays the start of a turn, and builds the director for it when the engine reports one. The
 * factory gathers the wave's combatants, the ability result and a way to ask for status effects
 * into a context. The director then updates cards and charges, refreshes the bars, shows the ticks
 * and, unless the wave is over, starts the turn. The ability result comes from a factory of its
 * own, which engine events clear so that old changes are not shown again.
 */
#include "combat_scene/directors/turn_started_director.h"

#include <algorithm>

#include "combat_engine/shared_controllers.h"
#include "combat_scene/directors/card_sub_director.h"
#include "combat_scene/directors/landing_ability_sub_director.h"
#include "combat_scene/directors/markers_sub_director.h"
#include "combat_scene/model/combat_messages.h"
#include "combat_scene/model/combat_service.h"
#include "commons/guards.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

constexpr float LateArrivalSeconds = 1;

}  // namespace

Task<> TurnStartedDirectorBase::ExecuteAsync() {
  // The extra second is spent only if the call returns true.
  if (_context.HiddenHeroesArrive && PlayArrivalOfHiddenHeroes(_context.Combatants)) co_await Delay(LateArrivalSeconds);
  CombatantsHealthBarRefresher::Refresh(_context.Combatants);
  if (const auto& handler = _context.StatusEffectResultHandler) {
    co_await Await(handler->UpdateCombatantsAsync(_context.AbilityResult, StatusEffects(), Token()));
  }
  // With the wave completed the ticks above are still shown and the message below still goes out,
  // but no turn starts.
  if (ShouldStartTurn()) StartTurn();
  if (_context.MessengerService) _context.MessengerService->Publish(CombatantStateUpdateMessage());
}

void TurnStartedDirectorBase::StartTurn() { _context.MarkersSubDirector->TurnStarted(GetCurrentCombatantType()); }

std::vector<CachedStatusEffect> TurnStartedDirectorBase::StatusEffects() const {
  return _context.StatusEffects ? _context.StatusEffects() : std::vector<CachedStatusEffect>();
}

// The base keeps a copy of the common part only, so the hybrid members are taken out here. Both
// pointers are dereferenced and must not be null.
HybridTurnStartedDirector::HybridTurnStartedDirector(const HybridTurnStartedDirectorContext& context)
    : TurnStartedDirectorBase(static_cast<const TurnStartedDirectorContextBase&>(context)),
      _combatService(*context.CombatService),
      _cardSubDirector(*context.CardSubDirector),
      _currentTeamType(context.CurrentTeamType) {}

Task<> HybridTurnStartedDirector::ExecuteAsync() {
  co_await Await(_cardSubDirector.ResolveCardEventsAsync());
  // The card events are finished by now, so the locks apply to the cards they leave.
  const CardLockEffectHandler cardLocks(_cardSubDirector);
  cardLocks.ApplyCardLockFromAbilityResult(*_context.AbilityResult);
  cardLocks.ApplyCardLockFromCachedStatusEffects(StatusEffects());
  CharacterUltimateChargeHandler(_context.Combatants).SetAllUltimateCharge(*_context.AbilityResult);
  co_await TurnStartedDirectorBase::ExecuteAsync();
}

void HybridTurnStartedDirector::StartTurn() {
  _combatService.StartTurn(_currentTeamType);
  TurnStartedDirectorBase::StartTurn();
}

TurnStartedDirectorFactoryBase::TurnStartedDirectorFactoryBase(
    CombatManagerBase& combatManager, MarkersSubDirectorBase& markersSubDirector, IMessengerService& messengerService,
    std::shared_ptr<ITaskDelayer> taskDelayer, std::shared_ptr<AbilityResultFactoryBase> abilityResultFactory)
    : _abilityResultFactory(std::move(abilityResultFactory)),
      _markersSubDirector(markersSubDirector),
      _messengerService(messengerService),
      _statusEffectResultHandler(std::make_shared<StatusEffectResultHandler>(std::move(taskDelayer))) {
  // Wrapped in a lambda, so this constructor does not itself call the virtual Create().
  CreateOn(combatManager.TurnStarted, [this](CombatState& state) { return Create(state); });
  _engineEvents += combatManager.TurnCompleted.Subscribe([this](const auto&) { ResetAbilityResult(); });
  _engineEvents += combatManager.WaveCompleted.Subscribe([this](const auto&) { ResetAbilityResult(); });
  // An executed ability takes the plain Clear(), while the two events above go through
  // ResetAbilityResult(), which a subclass may override.
  _engineEvents += combatManager.AbilityExecuted.Subscribe([this](const auto&) { _abilityResultFactory->Clear(); });
}

void TurnStartedDirectorFactoryBase::Terminate() {
  _abilityResultFactory->Terminate();
  CombatDirectorFactoryBase::Terminate();
}

TurnStartedDirectorContextBase TurnStartedDirectorFactoryBase::CreateDirectorContext(
    const CombatState& combatState) const {
  // A fallen party counts as a completed wave, which keeps the turn from starting. The status
  // effects stay unset for the subclass to fill in; until then the director sees an empty list.
  return {
      .Combatants = GetWaveCombatants(combatState),
      .AbilityResult = _abilityResultFactory->Create(combatState.CurrentTurnOrder(), false),
      .IsWaveCompleted = IsCurrentWaveCompleted(combatState) || combatState.Players().AllDead(),
      .MarkersSubDirector = &_markersSubDirector,
      .MessengerService = &_messengerService,
      .StatusEffectResultHandler = _statusEffectResultHandler,
      .HiddenHeroesArrive = true,
  };
}

HybridTurnStartedDirectorFactory::HybridTurnStartedDirectorFactory(
    Hybrid::CombatManager& combatManager, MarkersSubDirectorBase& markersSubDirector, CombatService& combatService,
    IMessengerService& messengerService, std::shared_ptr<ITaskDelayer> taskDelayer, CardSubDirector& cardSubDirector)
    : TurnStartedDirectorFactoryBase(combatManager, markersSubDirector, messengerService, std::move(taskDelayer),
                                     std::make_shared<HybridAbilityResultFactory>(combatManager)),
      _combatService(combatService),
      _cardSubDirector(cardSubDirector) {}

void HybridTurnStartedDirectorFactory::ResetAbilityResult() {
  // The cast holds because this class's constructor hands a HybridAbilityResultFactory to the
  // base.
  static_cast<HybridAbilityResultFactory&>(*_abilityResultFactory).ClearAll();
}

std::shared_ptr<ICombatDirector> HybridTurnStartedDirectorFactory::Create(CombatState& combatState) {
  const CombatantList& team = Deref(combatState.CurrentTurnOrder().CurrentTeam(), "The current team").Combatants();
  HybridTurnStartedDirectorContext context{
      CreateDirectorContext(combatState), &_combatService, &_cardSubDirector,
      IsPlayerTurn(combatState.CurrentTurnOrder()) ? CombatantType::Player : CombatantType::Npc};
  // The list of members is copied into the function, so it stays the same when the director asks
  // later. The effects are read at each call: once for the card locks and again for the ticks.
  context.StatusEffects = [team] {
    std::vector<CachedStatusEffect> effects;
    for (const CombatantState* member : team)
      std::ranges::copy(CacheStatusEffects(*member), std::back_inserter(effects));
    return effects;
  };
  return std::make_shared<HybridTurnStartedDirector>(context);
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
