#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "combat_engine/state/ability_state.h"
#include "combat_engine/state/state_base.h"
#include "combat_engine/state/stats_state.h"
#include "combat_engine/state/status_effect_state.h"
#include "commons/guid.h"
#include "rules/characters/character.h"
#include "rules/combatants/combatant.h"

namespace Zendra::Vantorra::Combat {

/// One fighter. Its address, and those of its abilities and effects, never change. Its team shares the ownership:
/// `shared_from_this()` keeps it readable after the battle.
class CombatantState final : public StateBase, public std::enable_shared_from_this<CombatantState> {
 public:
  using StatusEffectAction = std::function<void(const StatusEffectEventArgs&)>;

  CombatantState(StatsState stats, Vantorra::Combatant combatant, Shared<Vantorra::Character> character,
                 std::optional<AbilityState> landingAbility, std::vector<AbilityState> activeAbilities,
                 std::vector<AbilityState> passiveAbilities, CombatantType type);
  CombatantState(const CombatantState&) = delete;
  CombatantState& operator=(const CombatantState&) = delete;

  /// Its `Id` names the fighter in actions.
  const Vantorra::Combatant& Combatant() const { return _combatant; }
  const Vantorra::Character& Character() const { return *_character; }
  const Shared<Vantorra::Character>& SharedCharacter() const { return _character; }
  CombatantType Type() const { return _type; }

  StatsState& CurrentStats() { return _currentStats; }
  const StatsState& CurrentStats() const { return _currentStats; }

  /// Null when it has none.
  AbilityState* LandingAbility() { return _landingAbility ? &*_landingAbility : nullptr; }
  const AbilityState* LandingAbility() const { return _landingAbility ? &*_landingAbility : nullptr; }
  std::span<AbilityState> ActiveAbilities() { return _activeAbilities; }
  std::span<const AbilityState> ActiveAbilities() const { return _activeAbilities; }
  std::span<AbilityState> PassiveAbilities() { return _passiveAbilities; }
  std::span<const AbilityState> PassiveAbilities() const { return _passiveAbilities; }

  /// By the id of the ability's blueprint. Fails when the combatant lacks it.
  AbilityState& GetAbility(const Guid& abilityId);
  const AbilityState& GetAbility(const Guid& abilityId) const;
  const AbilityState& GetActiveAbility(const Guid& abilityId) const;

  /// The ability that runs or ran last, or null.
  AbilityState* CurrentAbility() const { return _currentAbility; }
  void SetCurrentAbility(AbilityState* ability) { _currentAbility = ability; }
  /// Fails unless the ability is ready. Without a level it runs at its `OriginalLevel`.
  void SetCurrentAbility(const Guid& abilityId, std::optional<int> level);

  /// In the order of first application, ended ones included.
  const std::vector<std::unique_ptr<StatusEffectState>>& StatusEffects() const { return _statusEffects; }

  /// The effect of exactly that class, or null.
  template <class T>
  T* GetStatusEffects() const {
    for (const auto& effect : _statusEffects) {
      if (effect->_class == StatusEffectState::ClassTag<T>()) return static_cast<T*>(effect.get());
    }
    return nullptr;
  }

  template <class T>
  T& GetOrCreateStatusEffects() {
    if (T* effect = GetStatusEffects<T>()) return *effect;
    auto& created = static_cast<T&>(*_statusEffects.emplace_back(std::make_unique<T>()));
    created._class = StatusEffectState::ClassTag<T>();
    return created;
  }

  void OnEffectAction(const StatusEffectState& effect) const;
  void SetStatusEffectAction(StatusEffectAction action) { _statusEffectAction = std::move(action); }

 private:
  [[noreturn]] void FailWithoutAbility(const Guid& abilityId) const;

  StatusEffectAction _statusEffectAction;
  std::vector<std::unique_ptr<StatusEffectState>> _statusEffects;
  AbilityState* _currentAbility = nullptr;
  StatsState _currentStats;
  Vantorra::Combatant _combatant;
  Shared<Vantorra::Character> _character;
  std::optional<AbilityState> _landingAbility;
  std::vector<AbilityState> _activeAbilities;
  std::vector<AbilityState> _passiveAbilities;
  CombatantType _type;
};

using CombatantList = std::vector<CombatantState*>;
using CombatantSpan = std::span<CombatantState* const>;

inline FixedPoint Health(const CombatantState& combatant) { return combatant.CurrentStats().Get(Stat::Health); }
inline bool IsDead(const CombatantState& combatant) { return Health(combatant) <= FixedPoint::Zero; }
inline bool IsAlive(const CombatantState& combatant) { return !IsDead(combatant); }
inline bool IsNpc(const CombatantState& combatant) { return combatant.Type() == CombatantType::Npc; }
inline bool IsPlayer(const CombatantState& combatant) { return combatant.Type() == CombatantType::Player; }

FixedPoint HealthAsPercentage(const CombatantState& combatant);
bool IsStealthed(const CombatantState& combatant);
bool IsTaunted(const CombatantState& combatant);
bool IsExhausted(const CombatantState& combatant);
bool IsSleeping(const CombatantState& combatant);
bool IsStunned(const CombatantState& combatant);
bool IsDeadOrExhausted(const CombatantState& combatant);
bool IsRace(const CombatantState& combatant, CharacterRace race);
bool IsColor(const CombatantState& combatant, CharacterColor color);
bool IsHeroRole(const CombatantState& combatant, HeroRole role);
bool IsHeroRarity(const CombatantState& combatant, HeroRarity rarity);
bool IsNpcType(const CombatantState& combatant, NpcType type);

CombatantList GetAllDead(CombatantSpan combatants);
CombatantList GetAllAlive(CombatantSpan combatants);
int CountAlive(CombatantSpan combatants);
/// The first with that `Combatant().Id`, or null.
CombatantState* GetCombatant(CombatantSpan combatants, const Guid& id);

/// Who of one side may be aimed at: the living who taunt; else those in plain sight; else all the living.
class TargetableRule {
 public:
  /// Shows the rule one member of the side. Ask only after it has seen them all.
  void Consider(const CombatantState& combatant);
  bool Allows(const CombatantState& combatant) const;

 private:
  bool _anyTaunts = false;
  bool _anyInSight = false;
};

CombatantList GetTargetable(CombatantSpan combatants);

}  // namespace Zendra::Vantorra::Combat
