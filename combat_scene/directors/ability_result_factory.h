#pragma once

#include <memory>
#include <vector>

#include "combat_engine/hybrid/combat_manager.h"
#include "combat_scene/model/ability_result.h"

namespace Zendra::Vantorra::Game::Core::Combats {

struct CachedStatusEffectFactory {
  static CachedStatusEffect Create(const StatusEffectState& effectState);
};

/// What the combatant carries now, ended effects included.
std::vector<CachedStatusEffect> CacheStatusEffects(const CombatantState& combatant);

/// Works out at whom the current combatant's ability was aimed.
class AbilityTargetGetter {
 public:
  AbilityTargetGetter(const TurnOrderState& turnOrderState, const AbilityResult& abilityResult,
                      AbilityBehaviour abilityBehaviour)
      : _turnOrder(turnOrderState), _result(abilityResult), _isBuff(abilityBehaviour == AbilityBehaviour::Buff) {}

  CombatantList GetTargetCombatants() const;
  /// The only one it affected, or else the selection on that side; may be null.
  CombatantState* GetSelectedCombatant() const;

 private:
  CombatantState* TryGetAffectedTarget() const;
  CombatantState* GetSelectedTarget() const;

  const TurnOrderState& _turnOrder;
  const AbilityResult& _result;
  bool _isBuff;
};

/// Copies what the engine reports, until its owner clears it. It runs on whichever thread the engine does.
class AbilityResultFactoryBase {
 public:
  AbilityResultFactoryBase() = default;
  AbilityResultFactoryBase(const AbilityResultFactoryBase&) = delete;
  virtual ~AbilityResultFactoryBase() = default;

  /// Only health and shield are kept.
  void OnStatsModified(const StatsModifiedEventArgs& eventArgs);
  void OnStatusEffectModified(const StatusEffectEventArgs& eventArgs);

  void Clear();
  /// A copy of what was gathered. With `shouldSetCombatants` it also names the attacker and the targets.
  virtual std::shared_ptr<AbilityResult> Create(const TurnOrderState& turnOrderState, bool shouldSetCombatants) const;
  void Terminate() { _engineEvents.Clear(); }

 protected:
  void ListenTo(CombatManagerBase& combatManager);
  void CopyRecordsTo(AbilityResult& result) const;
  static void SetCombatants(AbilityResult& result, const TurnOrderState& turnOrderState);

  Subscriptions _engineEvents;

 private:
  HealthRecords _healthModifications;
  ShieldRecords _shieldModifications;
  std::vector<CachedStatusEffect> _statusEffectsModified;
};

class ClassicAbilityResultFactory final : public AbilityResultFactoryBase {
 public:
  explicit ClassicAbilityResultFactory(CombatManagerBase& combatManager) { ListenTo(combatManager); }
};

/// Also gathers the changes of ultimate meters, which only `ClearAll` forgets. Its results are `HybridAbilityResult`s.
class HybridAbilityResultFactory final : public AbilityResultFactoryBase {
 public:
  explicit HybridAbilityResultFactory(Hybrid::CombatManager& combatManager);

  void ClearAll();
  std::shared_ptr<AbilityResult> Create(const TurnOrderState& turnOrderState, bool shouldSetCombatants) const override;

 private:
  std::vector<Hybrid::UltimateMeterEventArgs> _ultimateMeterChanges;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
