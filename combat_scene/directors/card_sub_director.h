#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "combat_engine/hybrid/combat_manager.h"
#include "combat_scene/model/ability_result.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game::Core::Combats {

class CombatService;

/// Holds back the engine's card and meter events until the presentation has caught up with them. Those of the
/// enemies' turn are dropped: their hand is never shown.
class CardSubDirector {
 public:
  CardSubDirector(Hybrid::CombatManager& combatManager, CombatService& combatService);
  CardSubDirector(const CardSubDirector&) = delete;
  virtual ~CardSubDirector() = default;

  void Initialize(const CombatState& combatState) { _combatState = &combatState; }
  void Terminate() { _engineEvents.Clear(); }

  void OnCardGained(const Hybrid::CardEventArgs& args);
  void OnCardLost(const Hybrid::CardLostEventArgs& args);
  void OnCardMerged(const Hybrid::CardMergeEventArgs& args);
  void OnUltimateMeterChanged(const Hybrid::UltimateMeterEventArgs& args);

  /// Replays them into the combat service, and is done when it returns. After an error the rest stay queued.
  Task<> ResolveCardEventsAsync();

  void AbilityEnabled(const Guid& abilityId);
  void AbilityDisabled(const Guid& abilityId);

 protected:
  /// The state is null before `Initialize`.
  virtual bool IsPlayerTurn(const CombatState* combatState);

 private:
  using CardEvent = std::function<void()>;

  void Enqueue(CardEvent event);

  CombatService& _combatService;
  const CombatState* _combatState = nullptr;
  std::deque<CardEvent> _eventQueue;
  Subscriptions _engineEvents;
};

/// Locks a hero's cards for as long as any stun, silence or sleep on that hero runs.
class CardLockEffectHandler {
 public:
  explicit CardLockEffectHandler(CardSubDirector& cardSubDirector) : _cardSubDirector(cardSubDirector) {}

  void ApplyCardLockFromAbilityResult(const AbilityResult& abilityResult) const {
    ApplyCardLockFromCachedStatusEffects(abilityResult.StatusEffectsModified);
  }
  /// Looks anew at each hero that one of the effects concerns.
  void ApplyCardLockFromCachedStatusEffects(const std::vector<CachedStatusEffect>& statusEffects) const;

 private:
  CardSubDirector& _cardSubDirector;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
