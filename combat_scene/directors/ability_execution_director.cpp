/*
 * Turns an executed ability into what the player sees. When the engine reports one, the factory
 * copies the gathered records into a context and builds a director from it. The director replays
 * the queued card events, then plays the animation while hit messages pick records out of the
 * result and show them as damage, health and shield. SyncAbilityResult shows whatever is still
 * pending at the end. The result is the shared state: hits consume its records, so each handler
 * depends on what earlier ones left there.
 */
#include "combat_scene/directors/ability_execution_director.h"

#include "combat_scene/directors/card_sub_director.h"
#include "combat_scene/directors/landing_ability_sub_director.h"
#include "combat_scene/directors/turn_start_handlers.h"
#include "combat_scene/model/combat_signals.h"
#include "combat_scene/presentation/character_presentation.h"
#include "combat_scene/presentation/presentation_context.h"
#include "commons/collections/lists.h"
#include "commons/guards.h"
#include "foundation/core/log.h"
#include "foundation/messaging/messages.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

// Picks the records one hit should show. With affected targets A, B and C, index 2 gives the first
// pending record of C, index 0 the first pending record whoever its target is, and index 3 is out
// of range and gives none. The list returned is a copy, so consuming records does not change it.
template <class Records>
Records RecordsForHit(const Records& pending, const AbilityResult& result, int targetIndex) {
  if (targetIndex < 0) return pending;
  const CombatantList& targets = result.AffectedTargets();
  if (targetIndex >= std::ssize(targets)) return {};
  const auto* record = FindFirst(
      pending, [&](const auto& candidate) { return targetIndex == 0 || candidate->Target == targets[targetIndex]; });
  return record ? Records{*record} : Records();
}

// Whole-number division drops the remainder, so 100 in 3 parts gives 33; zero parts give 0 instead
// of a division by zero.
std::int64_t Share(std::int64_t amount, int parts) { return parts == 0 ? 0 : amount / parts; }

CharacterPresentation& ShowHit(const StatModified& record, std::int64_t amount) {
  CharacterPresentation& presentation = PresentationOf(*record.Target);
  presentation.TakeDamage(amount, IsAlive(*record.Target), record.EffectController);
  return presentation;
}

}  // namespace

void AbilityExecutionDirectorBase::Cancel() {
  CombatDirectorBase::Cancel();
  Terminate();
}

// The hit handlers capture this, so they are dropped here: a later hit message must not reach a
// director that has ended.
void AbilityExecutionDirectorBase::Terminate() {
  if (_context.LandingAbilitySubDirector) _context.LandingAbilitySubDirector->Terminate();
  _hits.Clear();
}

// The hit handlers are subscribed before the animation is asked for, since its hits are what call
// them, and dropped after it has been awaited. Records that no hit called for stay in the result
// for SyncAbilityResult.
Task<> AbilityExecutionDirectorBase::PerformAsync(bool isAnimated) {
  _hits += _messengerService->Subscribe<TriggerDamageOnTargetMessage>(
      [this](const auto& hit) { OnTriggerDamageOnTarget(hit.TargetIndex); });
  _hits += _messengerService->Subscribe<TriggerMultipleDamageOnTargetMessage>([this](const auto& hit) {
    OnTriggerMultipleDamageOnTarget(hit.TargetIndex, hit.NumberOfTimes, hit.CurrentNumber);
  });
  const CombatantState& attacker = Deref(Result().Attacker, "The attacker");
  PresentationOf(attacker).SetAbilityResult(_context.AbilityResult);

  Task<> animation;
  if (isAnimated && Type() == AbilityType::Landing) {
    co_await Await(LandAsync());
  } else if (isAnimated) {
    animation =
        PresentationOf(attacker).PlayAbility(IndexOf(attacker.Character().ActiveAbilityIds, _context.Ability->Id));
  }
  // A landing has been awaited in full by now, while another animation is awaited only on the next
  // line, after the effects are shown. Without animation the task is still empty here.
  ApplyStatusEffects();
  co_await Await(animation);
  _hits.Clear();
}

// The order matters: the sub-director runs first, then the attacker's landing plays, and the
// arrival is awaited only after its trigger has been validated. Wave index 0 gets the full
// version, later waves the short one. Start and end locators must each have an entry at 0.
Task<> AbilityExecutionDirectorBase::LandAsync() {
  LandingAbilitySubDirector& landing = Deref(_context.LandingAbilitySubDirector, "The landing's sub-director");
  const EnvironmentPresentation& environment = _context.PresentationContext->Environment;
  co_await Await(landing.ExecuteAsync());
  co_await Await(PresentationOf(*Result().Attacker)
                     .PlayLandingAbility(ShouldPlayShortVersionOfLandingAbility(),
                                         *environment.GetStartLocators().at(0), *environment.GetEndLocators().at(0)));
  landing.ValidateHeroArrivalTrigger();
  co_await landing.HeroArrivalTask();
}

void AbilityExecutionDirectorBase::ApplyStatusEffects() {
  for (const CachedStatusEffect& effect : Result().StatusEffectsModified) {
    CharacterPresentation& presentation = PresentationOf(*effect.Target);
    if (effect.IsRemoved) {
      presentation.RemoveBuff(effect.AssetsId);
    } else {
      presentation.ShowBuff(effect.AssetsId, effect.RemainingDuration());
    }
    presentation.ShowAbilityText(effect.AssetsId);
  }
}

// Meant for after the animation, when a record still in the result is one that no hit consumed. It
// is shown in one piece, so the display ends on the engine's values even when a timeline sends too
// few hits.
void AbilityExecutionDirectorBase::SyncAbilityResult() {
  if (!Result().HealthModifications.empty()) {
    Log::Instance().Warning("Sync issue: health not updated properly");
    ApplyHealthModificationsToTarget(Result().HealthModifications);
  }
  if (!Result().ShieldModifications.empty()) {
    Log::Instance().Warning("Sync issue: shield not updated properly");
    ApplyShieldToTarget(Result().ShieldModifications);
  }
}

void AbilityExecutionDirectorBase::OnTriggerDamageOnTarget(int targetIndex) {
  ApplyHealthModificationsToTarget(RecordsForHit(Result().HealthModifications, Result(), targetIndex));
  ApplyShieldToTarget(RecordsForHit(Result().ShieldModifications, Result(), targetIndex));
}

// Only health is spread over the hits. Shield records are shown in full at the first hit that
// finds them and are consumed there.
void AbilityExecutionDirectorBase::OnTriggerMultipleDamageOnTarget(int targetIndex, int numberOfTimes,
                                                                   int currentNumber) {
  ApplyMultipleHealthModificationsToTarget(RecordsForHit(Result().HealthModifications, Result(), targetIndex),
                                           numberOfTimes, currentNumber);
  ApplyShieldToTarget(RecordsForHit(Result().ShieldModifications, Result(), targetIndex));
}

void AbilityExecutionDirectorBase::ApplyHealthModificationsToTarget(const HealthRecords& records) {
  ApplyMultipleHealthModificationsToTarget(records, 1, 1);
}

void AbilityExecutionDirectorBase::ApplyMultipleHealthModificationsToTarget(const HealthRecords& records,
                                                                            int numberOfTimes, int currentNumber) {
  const bool isLast = currentNumber == numberOfTimes;
  for (const auto& record : records) {
    const std::int64_t amount = record->AmountModified.ToLong();
    const std::int64_t stillToCome = isLast ? 0 : Share(amount, currentNumber + 1);
    // Each hit shows an equal part: 90 over 3 hits gives 30 each time. On the last one nothing is
    // still to come, so the health set is exactly the record's CurrentValue.
    ShowHit(*record, Share(amount, numberOfTimes))
        .SetHealth(record->CurrentValue.ToDouble() - static_cast<double>(stillToCome), true);
  }
  // Records must stay pending until the last hit, or the later hits of the series would find
  // nothing to show.
  if (isLast) Result().ConsumeHealthModifications(records);
}

void AbilityExecutionDirectorBase::ApplyShieldToTarget(const ShieldRecords& records) {
  for (const auto& record : records)
    ShowHit(*record, record->AmountModified.ToLong()).SetShield(record->CurrentValue.ToDouble());
  Result().ConsumeShieldModifications(records);
}

// The base class gets a copy of the context's base part. CardSubDirector and SignalBus are
// dereferenced here and must not be null; the result factory may be.
HybridAbilityExecutionDirector::HybridAbilityExecutionDirector(const HybridAbilityExecutionDirectorContext& context)
    : AbilityExecutionDirectorBase(static_cast<const AbilityExecutionDirectorContextBase&>(context)),
      _cardSubDirector(*context.CardSubDirector),
      _hybridAbilityResultFactory(context.HybridAbilityResultFactory),
      _signalBus(*context.SignalBus) {}

Task<> HybridAbilityExecutionDirector::ExecuteAsync() {
  // The result was copied out of the factory when the context was made, so clearing the factory
  // leaves it whole.
  if (_hybridAbilityResultFactory) _hybridAbilityResultFactory->ClearAll();
  co_await Await(_cardSubDirector.ResolveCardEventsAsync());
  // Card events are replayed before this check, so they show even when the ability did nothing.
  if (!Result().AbilityDidAnything()) co_return;

  CombatantList involved = Result().Targets;
  involved.push_back(&Deref(Result().Attacker, "The attacker"));
  CharacterUltimateChargeHandler(std::move(involved)).SetAllUltimateCharge(Result());

  const bool isUltimate = Type() == AbilityType::Special;
  if (isUltimate) _signalBus.Fire(UltimateAbilitySignal{.EnableUi = false});
  co_await Await(PerformAsync(Type() != AbilityType::Passive));
  if (isUltimate) _signalBus.Fire(UltimateAbilitySignal{.EnableUi = true});
  _messengerService->Publish(TriggerCombatantStateResultMessage(Result().Attacker, Result().Targets));
  SyncAbilityResult();
}

void HybridAbilityExecutionDirector::ApplyStatusEffects() {
  CardLockEffectHandler(_cardSubDirector).ApplyCardLockFromAbilityResult(Result());
  AbilityExecutionDirectorBase::ApplyStatusEffects();
}

AbilityExecutionDirectorFactoryBase::AbilityExecutionDirectorFactoryBase(
    CombatManagerBase& combatManager, CombatPresentationContextBase& presentationContext,
    std::shared_ptr<AbilityResultFactoryBase> abilityResultFactory)
    : _abilityResultFactory(std::move(abilityResultFactory)), _presentationContext(presentationContext) {
  // Emptied when an ability starts, so that the result made at AbilityExecuted holds only the
  // health, shield and effect records reported in between.
  _engineEvents += combatManager.AbilityExecuting.Subscribe([this](const auto&) { _abilityResultFactory->Clear(); });
  CreateOn(combatManager.AbilityExecuted, [this](CombatState& state) { return Create(state); });
}

void AbilityExecutionDirectorFactoryBase::Terminate() {
  _abilityResultFactory->Terminate();
  CombatDirectorFactoryBase::Terminate();
}

AbilityExecutionDirectorContextBase AbilityExecutionDirectorFactoryBase::CreateDirectorContext(
    const CombatState& combatState) const {
  const TurnOrderState& turnOrder = combatState.CurrentTurnOrder();
  const CombatantState& attacker = Deref(turnOrder.CurrentCombatant(), "The current combatant");
  const Shared<Ability>& ability = Deref(attacker.CurrentAbility(), "The current ability").SharedAbility();
  return {
      .LandingAbilitySubDirector =
          ability->Type == AbilityType::Landing ? LandingAbilitySubDirectorFactory::Create(combatState) : nullptr,
      .Ability = ability,
      .AbilityResult = _abilityResultFactory->Create(turnOrder, true),
      .WaveIndex = combatState.Dungeon().CurrentWaveIndex(),
      .PresentationContext = &_presentationContext,
  };
}

HybridAbilityExecutionDirectorFactory::HybridAbilityExecutionDirectorFactory(
    Hybrid::CombatManager& combatManager, CombatPresentationContextBase& presentationContext,
    CardSubDirector& cardSubDirector, SignalBus& signalBus)
    : AbilityExecutionDirectorFactoryBase(combatManager, presentationContext,
                                          std::make_shared<HybridAbilityResultFactory>(combatManager)),
      _cardSubDirector(cardSubDirector),
      _signalBus(signalBus) {}

// The cast holds because the constructor hands the base class a HybridAbilityResultFactory, and
// nothing here replaces it.
std::shared_ptr<ICombatDirector> HybridAbilityExecutionDirectorFactory::Create(CombatState& combatState) {
  return std::make_shared<HybridAbilityExecutionDirector>(HybridAbilityExecutionDirectorContext{
      CreateDirectorContext(combatState), &_cardSubDirector,
      std::static_pointer_cast<HybridAbilityResultFactory>(_abilityResultFactory), &_signalBus});
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
