/*
 * Gathers the engine's health, shield and status effect reports and, on request, copies them into
 * a result that a director can use up. Events append to lists that stay until they are cleared;
 * Create copies those lists and may then name the attacker and the targets. The selected target is
 * worked out from the copied records, so copying has to come first. The hybrid factory keeps
 * ultimate meter changes as well, in a list that Clear leaves alone.
 */
#include "combat_scene/directors/ability_result_factory.h"

#include "commons/collections/lists.h"
#include "commons/guards.h"

namespace Zendra::Vantorra::Game::Core::Combats {

// Values are given by position, so their order must match the members of CachedStatusEffect.
CachedStatusEffect CachedStatusEffectFactory::Create(const StatusEffectState& effectState) {
  return {effectState.CurrentDuration(), effectState.Duration(),   effectState.Target(),
          effectState.AssetsId(),        effectState.Controller(), effectState.IsRemoved()};
}

std::vector<CachedStatusEffect> CacheStatusEffects(const CombatantState& combatant) {
  return Select(combatant.StatusEffects(),
                [](const auto& effect) { return CachedStatusEffectFactory::Create(*effect); });
}

CombatantList AbilityTargetGetter::GetTargetCombatants() const {
  return _isBuff ? GetAllies(_turnOrder) : GetEnemies(_turnOrder);
}

CombatantState* AbilityTargetGetter::GetSelectedCombatant() const {
  CombatantState* affected = TryGetAffectedTarget();
  return affected ? affected : GetSelectedTarget();
}

// A list counts only when it holds exactly one record, and health is asked before shield, then
// effects. With two health records and one shield record, the shield's target is returned; two of
// each kind give null.
CombatantState* AbilityTargetGetter::TryGetAffectedTarget() const {
  if (_result.HealthModifications.size() == 1) return _result.HealthModifications.front()->Target;
  if (_result.ShieldModifications.size() == 1) return _result.ShieldModifications.front()->Target;
  if (_result.StatusEffectsModified.size() == 1) return _result.StatusEffectsModified.front().Target;
  return nullptr;
}

CombatantState* AbilityTargetGetter::GetSelectedTarget() const {
  const CombatantList side = GetTargetCombatants();
  // A landing keeps the last wave's selection, which is of no side any more.
  const auto* selected =
      FindFirst(_turnOrder.SelectedCombatants(), [&](auto* combatant) { return Contains(side, combatant); });
  // FindFirst yields a pointer to the entry, itself a pointer, hence the dereference. Null means
  // that nobody selected is on the side the ability aims at.
  return selected ? *selected : nullptr;
}

void AbilityResultFactoryBase::OnStatsModified(const StatsModifiedEventArgs& eventArgs) {
  // Other stats leave before the Deref, so only health and shield changes need a causing effect.
  if (eventArgs.Stat != Stat::Health && eventArgs.Stat != Stat::Shield) return;
  const StatusEffectState& effect = Deref(eventArgs.Effect, "The cause of the change");
  const StatModified change{eventArgs.AmountModified, eventArgs.CurrentValue, effect.Target(), effect.Controller(),
                            effect.IsRemoved()};
  if (eventArgs.Stat == Stat::Health) {
    _healthModifications.push_back(std::make_shared<HealthModified>(HealthModified{change}));
  } else {
    _shieldModifications.push_back(std::make_shared<ShieldModified>(ShieldModified{change}));
  }
}

void AbilityResultFactoryBase::OnStatusEffectModified(const StatusEffectEventArgs& eventArgs) {
  _statusEffectsModified.push_back(CachedStatusEffectFactory::Create(*eventArgs.Effect));
}

void AbilityResultFactoryBase::Clear() {
  _healthModifications.clear();
  _shieldModifications.clear();
  _statusEffectsModified.clear();
}

std::shared_ptr<AbilityResult> AbilityResultFactoryBase::Create(const TurnOrderState& turnOrderState,
                                                                bool shouldSetCombatants) const {
  auto result = std::make_shared<AbilityResult>();
  CopyRecordsTo(*result);
  if (shouldSetCombatants) SetCombatants(*result, turnOrderState);
  return result;
}

void AbilityResultFactoryBase::ListenTo(CombatManagerBase& combatManager) {
  _engineEvents += combatManager.StatsModified.Subscribe([this](const auto& args) { OnStatsModified(args); });
  _engineEvents +=
      combatManager.StatusEffectModified.Subscribe([this](const auto& args) { OnStatusEffectModified(args); });
}

// The lists are copied, but the health and shield records in them are shared pointers: removing
// one from the result leaves the factory's list alone, while changing one would show in both.
void AbilityResultFactoryBase::CopyRecordsTo(AbilityResult& result) const {
  result.HealthModifications = _healthModifications;
  result.ShieldModifications = _shieldModifications;
  result.StatusEffectsModified = _statusEffectsModified;
}

void AbilityResultFactoryBase::SetCombatants(AbilityResult& result, const TurnOrderState& turnOrderState) {
  CombatantState* attacker = turnOrderState.CurrentCombatant();
  // Without a current combatant or a current ability the result keeps its records but gets no
  // combatants.
  if (!attacker || !attacker->CurrentAbility()) return;
  const AbilityTargetGetter getter(turnOrderState, result, attacker->CurrentAbility()->Ability().Behaviour);
  CombatantList targets = getter.GetTargetCombatants();
  CombatantState* selected = getter.GetSelectedCombatant();
  // Falls back to the first of the side, and must come before the targets are moved away below.
  if (!selected && !targets.empty()) selected = targets.front();
  result.SetCombatants(attacker, selected, std::move(targets));
}

HybridAbilityResultFactory::HybridAbilityResultFactory(Hybrid::CombatManager& combatManager) {
  ListenTo(combatManager);
  _engineEvents +=
      combatManager.UltimateMeterChanged.Subscribe([this](const auto& args) { _ultimateMeterChanges.push_back(args); });
}

void HybridAbilityResultFactory::ClearAll() {
  _ultimateMeterChanges.clear();
  Clear();
}

// Repeats the base class's steps on a HybridAbilityResult, since the base Create would make a
// plain AbilityResult, which does not carry the meter changes.
std::shared_ptr<AbilityResult> HybridAbilityResultFactory::Create(const TurnOrderState& turnOrderState,
                                                                  bool shouldSetCombatants) const {
  auto result = std::make_shared<HybridAbilityResult>();
  CopyRecordsTo(*result);
  if (shouldSetCombatants) SetCombatants(*result, turnOrderState);
  result->UltimateMeterEventArgses = _ultimateMeterChanges;
  return result;
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
