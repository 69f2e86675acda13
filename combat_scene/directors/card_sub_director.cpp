/*
 * Delays the engine's card and meter events and replays them into the combat service when a
 * director asks. Engine callbacks queue a closure each, but only on the player's turn;
 * ResolveCardEventsAsync runs them in the order they came. Initialize has to supply the battle's
 * state before the first event, because queuing reads the turn from it. The lock handler uses the
 * same class to switch a hero's abilities on and off, and that goes straight to the combat model,
 * past the queue.
 */
#include "combat_scene/directors/card_sub_director.h"

#include <algorithm>
#include <map>

#include "combat_scene/directors/ability_result_factory.h"
#include "combat_scene/model/combat_service.h"
#include "combat_scene/model/status_effects_settings.h"
#include "commons/collections/lists.h"
#include "commons/guards.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

bool IsCardLockedByStatusModifiedEffect(const std::string& id) {
  return id == StatusEffectIds::Stun || id == StatusEffectIds::Silence || id == StatusEffectIds::Sleep;
}

// The latest report of an effect holds over what the hero carries.
bool IsLocked(const CombatantState& hero, const std::vector<CachedStatusEffect>& reports) {
  std::map<std::string, bool> isRunning;
  // A hero may carry the same effect twice, one ended and one running; |= on an entry that starts
  // as false keeps it running.
  for (const CachedStatusEffect& carried : CacheStatusEffects(hero)) isRunning[carried.AssetsId] |= !carried.HasEnded();
  for (const CachedStatusEffect& report : reports) {
    // Assignment, not |=: the last report of an id wins, so a stun that began and then ended
    // counts as ended.
    if (report.Target == &hero) isRunning[report.AssetsId] = !report.HasEnded();
  }
  return std::ranges::any_of(
      isRunning, [](const auto& entry) { return entry.second && IsCardLockedByStatusModifiedEffect(entry.first); });
}

}  // namespace

CardSubDirector::CardSubDirector(Hybrid::CombatManager& combatManager, CombatService& combatService)
    : _combatService(combatService) {
  combatService.SetWhenCardsCanBePlayed(false);
  _engineEvents += combatManager.CardGained.Subscribe([this](const auto& args) { OnCardGained(args); });
  _engineEvents += combatManager.CardLost.Subscribe([this](const auto& args) { OnCardLost(args); });
  _engineEvents += combatManager.CardMerged.Subscribe([this](const auto& args) { OnCardMerged(args); });
  _engineEvents +=
      combatManager.UltimateMeterChanged.Subscribe([this](const auto& args) { OnUltimateMeterChanged(args); });
}

void CardSubDirector::OnCardGained(const Hybrid::CardEventArgs& args) {
  // The arguments are captured by value, since the event's reference need not outlive the
  // callback.
  Enqueue([this, args] { _combatService.AddCard(args); });
}

void CardSubDirector::OnCardLost(const Hybrid::CardLostEventArgs& args) {
  Enqueue([this, args] { _combatService.RemoveCard(args); });
}

void CardSubDirector::OnCardMerged(const Hybrid::CardMergeEventArgs& args) {
  Enqueue([this, args] { _combatService.MergeCard(args); });
}

void CardSubDirector::OnUltimateMeterChanged(const Hybrid::UltimateMeterEventArgs& args) {
  Enqueue([this, args] { _combatService.UltimateMeterChanged(args); });
}

void CardSubDirector::Enqueue(CardEvent event) {
  if (IsPlayerTurn(_combatState)) _eventQueue.push_back(std::move(event));
}

bool CardSubDirector::IsPlayerTurn(const CombatState* combatState) {
  return Combats::IsPlayerTurn(Deref(combatState, "The battle's state").CurrentTurnOrder());
}

Task<> CardSubDirector::ResolveCardEventsAsync() {
  while (!_eventQueue.empty()) {
    // Taken off the queue before it runs, so an event that throws is not replayed, and one queued
    // meanwhile is picked up by the loop.
    const CardEvent event = std::move(_eventQueue.front());
    _eventQueue.pop_front();
    event();
  }
  co_return;
}

void CardSubDirector::AbilityEnabled(const Guid& abilityId) {
  _combatService.CombatModel().OnAbilityEnabled({}, abilityId);
}

void CardSubDirector::AbilityDisabled(const Guid& abilityId) {
  _combatService.CombatModel().OnAbilityDisabled({}, abilityId);
}

void CardLockEffectHandler::ApplyCardLockFromCachedStatusEffects(
    const std::vector<CachedStatusEffect>& statusEffects) const {
  CombatantList heroes;
  for (const CachedStatusEffect& effect : statusEffects) {
    // Only the player's heroes named by a locking effect are looked at, once each. An ended effect
    // counts too, since that is how cards get unlocked.
    if (!IsPlayer(*effect.Target) || !IsCardLockedByStatusModifiedEffect(effect.AssetsId)) continue;
    if (!Contains(heroes, effect.Target)) heroes.push_back(effect.Target);
  }
  for (const CombatantState* hero : heroes) {
    const bool isLocked = IsLocked(*hero, statusEffects);
    for (const AbilityState& ability : hero->ActiveAbilities()) {
      const Guid& id = ability.Ability().Id;
      isLocked ? _cardSubDirector.AbilityDisabled(id) : _cardSubDirector.AbilityEnabled(id);
    }
  }
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
