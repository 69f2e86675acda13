#pragma once

#include "combat_engine/state/status_effect_state.h"
#include "combat_engine/state/targeting.h"
#include "commons/math/fixed_point.h"
#include "rules/characters/stats.h"

namespace Zendra::Vantorra::Combat {

class AbilityState;

// One class for each kind of effect. A combatant bears at most one of each, so effects of one kind never stack.

struct StatEffectBase : StatusEffectState {
  FixedPoint Amount;
};

struct HealthEffectBase : StatEffectBase {
  /// The origin's Critical stat when it applied the effect.
  FixedPoint CriticalFactor;
  FixedPoint CriticalMultiplier;
};

struct DamageEffectBase : HealthEffectBase {
  CharacterColor Color = CharacterColor::None;
  /// Recorded only: no rule reads it.
  FixedPoint PiercingFactor;
};

struct DamageEffect final : DamageEffectBase {};
struct DamageOverTimeEffect final : DamageEffectBase {};
struct HealEffect final : HealthEffectBase {};
struct HealOverTimeEffect final : HealthEffectBase {};

struct ModifyStatEffect final : StatEffectBase {};

struct ModifyStatOverTimeEffectBase : StatEffectBase {
  /// The change that this effect has made and not yet taken back. It outlasts re-application.
  FixedPoint Delta;

  virtual Stat GetStat() const = 0;
};

template <Stat Modified>
struct ModifyStatOverTimeEffect final : ModifyStatOverTimeEffectBase {
  Stat GetStat() const override { return Modified; }
};

using ModifyAttackOverTimeEffect = ModifyStatOverTimeEffect<Stat::Attack>;
using ModifyCriticalOverTimeEffect = ModifyStatOverTimeEffect<Stat::Critical>;
using ModifyHealFactorOverTimeEffect = ModifyStatOverTimeEffect<Stat::HealFactor>;
using ModifySpeedOverTimeEffect = ModifyStatOverTimeEffect<Stat::Speed>;
using ModifySpiritOverTimeEffect = ModifyStatOverTimeEffect<Stat::Spirit>;

struct ModifyExhaustionOverTimeEffect final : StatusEffectState {
  Combat::Exhaustion Exhaustion = Combat::Exhaustion::None;
};

struct ModifyTargetConstraintOverTimeEffect final : StatusEffectState {
  TargetConstraint Constraint = TargetConstraint::None;
};

struct MuteAbilitiesOverTimeEffect final : StatusEffectState {
  bool AffectAbility2 = false;
  bool AffectAbility3 = false;
  bool AffectAbility4 = false;
};

/// Makes its bearer answer the next ability that anyone plays.
struct TriggerAbilityEffect final : StatusEffectState {
  AbilityState* TriggeredAbility = nullptr;

  /// Only while the bearer lives and the ability is ready.
  bool IsActive() const override;
};

}  // namespace Zendra::Vantorra::Combat
