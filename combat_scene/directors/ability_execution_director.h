#pragma once

#include <memory>
#include <optional>

#include "combat_scene/directors/ability_result_factory.h"
#include "combat_scene/directors/combat_director.h"
#include "foundation/messaging/messenger_service.h"
#include "platform/container/injected.h"
#include "platform/container/signal_bus.h"

namespace Zendra::Vantorra::Game::Core::Combats {

class CardSubDirector;
class CombatPresentationContextBase;
class LandingAbilitySubDirector;

struct AbilityExecutionDirectorContextBase {
  /// Only for a landing ability.
  std::shared_ptr<Combats::LandingAbilitySubDirector> LandingAbilitySubDirector;
  /// What was executed.
  Shared<Vantorra::Ability> Ability;
  std::shared_ptr<Combats::AbilityResult> AbilityResult;
  int WaveIndex = 0;
  CombatPresentationContextBase* PresentationContext = nullptr;
};

struct HybridAbilityExecutionDirectorContext : AbilityExecutionDirectorContextBase {
  Combats::CardSubDirector* CardSubDirector = nullptr;
  /// Cleared when the director plays; a scripted battle needs none.
  std::shared_ptr<Combats::HybridAbilityResultFactory> HybridAbilityResultFactory;
  Platform::SignalBus* SignalBus = nullptr;
};

/// Plays an ability's timeline, and shows the records of its result as the timeline's hits call for them.
///
/// A hit's target index is -1 for every pending record and 0 for the next one; from 1 on it is a position among the
/// result's affected targets.
class AbilityExecutionDirectorBase : public CombatDirectorBase {
 public:
  void Cancel() override;
  void Terminate() override;

 protected:
  explicit AbilityExecutionDirectorBase(AbilityExecutionDirectorContextBase context) : _context(std::move(context)) {}

  AbilityResult& Result() const { return *_context.AbilityResult; }
  AbilityType Type() const { return _context.Ability->Type; }

  /// From the animation's start to its end, with the status effects. A landing shows those after the heroes have
  /// arrived; without `isAnimated` the attacker does nothing.
  Task<> PerformAsync(bool isAnimated);
  virtual void ApplyStatusEffects();
  /// Shows, with a warning, the records for which no hit came.
  void SyncAbilityResult();

  Injected<IMessengerService> _messengerService;

 private:
  Task<> LandAsync();
  bool ShouldPlayShortVersionOfLandingAbility() const { return _context.WaveIndex != 0; }
  void OnTriggerDamageOnTarget(int targetIndex);
  void OnTriggerMultipleDamageOnTarget(int targetIndex, int numberOfTimes, int currentNumber);
  void ApplyHealthModificationsToTarget(const HealthRecords& records);
  void ApplyMultipleHealthModificationsToTarget(const HealthRecords& records, int numberOfTimes, int currentNumber);
  void ApplyShieldToTarget(const ShieldRecords& records);

  AbilityExecutionDirectorContextBase _context;
  Subscriptions _hits;
};

/// Also replays the action's card events, shows ultimate charges, and clears the screen for an ultimate.
class HybridAbilityExecutionDirector final : public AbilityExecutionDirectorBase {
 public:
  explicit HybridAbilityExecutionDirector(const HybridAbilityExecutionDirectorContext& context);

  Task<> ExecuteAsync() override;

 private:
  void ApplyStatusEffects() override;

  CardSubDirector& _cardSubDirector;
  std::shared_ptr<HybridAbilityResultFactory> _hybridAbilityResultFactory;
  SignalBus& _signalBus;
};

class AbilityExecutionDirectorFactoryBase : public CombatDirectorFactoryBase {
 public:
  void Terminate() override;

 protected:
  AbilityExecutionDirectorFactoryBase(CombatManagerBase& combatManager,
                                      CombatPresentationContextBase& presentationContext,
                                      std::shared_ptr<AbilityResultFactoryBase> abilityResultFactory);

  virtual std::shared_ptr<ICombatDirector> Create(CombatState& combatState) = 0;
  AbilityExecutionDirectorContextBase CreateDirectorContext(const CombatState& combatState) const;

  std::shared_ptr<AbilityResultFactoryBase> _abilityResultFactory;

 private:
  CombatPresentationContextBase& _presentationContext;
};

class HybridAbilityExecutionDirectorFactory final : public AbilityExecutionDirectorFactoryBase {
 public:
  HybridAbilityExecutionDirectorFactory(Hybrid::CombatManager& combatManager,
                                        CombatPresentationContextBase& presentationContext,
                                        CardSubDirector& cardSubDirector, SignalBus& signalBus);

 private:
  std::shared_ptr<ICombatDirector> Create(CombatState& combatState) override;

  CardSubDirector& _cardSubDirector;
  SignalBus& _signalBus;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
