/*
 * Implements damage and healing, both at once and over time. A controller's Apply first copies the
 * node's inputs into the effect; the action kinds then call Damage or Heal straight away, while
 * the timed kinds wait for the bearer's turn to start. Both paths end in ModifyHealth, which
 * changes the stat and steps the duration. The effect must be initialised before Apply, since its
 * origin and target are read there or later.
 */
#include <string>

#include "combat_engine/abilities/effects.h"
#include "combat_engine/abilities/node_controller.h"
#include "combat_engine/abilities/nodes/catalogue.h"
#include "commons/math/random.h"

namespace Zendra::Vantorra::Combat {
namespace {

/// The attacker's colour counts against the colour that the node names, not against the target's.
FixedPoint GetElementalMultiplier(CharacterColor origin, CharacterColor target) {
  const ElementalAffinity affinity = ElementalAffinities::Get(origin);
  if (target == CharacterColor::None) return FixedPoint::One;
  // An amount of 10 becomes 20 against the strong colour and 5 against the weak one. None was
  // handled above, so it stays neutral whatever the affinity holds.
  if (target == affinity.StrongTo) return FixedPoint::Two;
  return target == affinity.WeakTo ? FixedPoint::Half : FixedPoint::One;
}

/// Always draws, also at Critical 0. Each whole point is one chance in 99.
FixedPoint ApplyCriticalValue(const HealthEffectBase& effect, FixedPoint amount, IRandom& random) {
  const bool isCritical = random.Next(0, 99) < effect.CriticalFactor.ToLong();
  if (!isCritical) return amount;
  // Zero counts as not set and doubles the amount, so 10 becomes 20. This also covers a multiplier
  // wired to a node without a result, which reads as zero.
  return amount * (effect.CriticalMultiplier == FixedPoint::Zero ? FixedPoint::Two : effect.CriticalMultiplier);
}

/// Takes a change of health, and gives the part of it that gets past the shield.
FixedPoint ApplyShield(const DamageEffectBase& effect, FixedPoint amount) {
  StatsState& stats = effect.Target()->CurrentStats();
  const FixedPoint shield = stats.Get(Stat::Shield);
  if (shield <= FixedPoint::Zero) return amount;
  // The amount is negative for a hit, and the shield was read before the change because the sum
  // needs its old value. With shield 30 and amount -50, a returned zero lets -20 through; any
  // other return means that the shield took it all.
  return stats.ModifyStat(&effect, Stat::Shield, amount) == FixedPoint::Zero ? amount + shield : FixedPoint::Zero;
}

void ModifyHealth(HealthEffectBase& effect, FixedPoint amount) {
  StatsState& stats = effect.Target()->CurrentStats();
  stats.ModifyStat(&effect, Stat::Health, amount, stats.InitialStats().Health);
  // Runs even when the amount is zero, so a hit that the shield swallows whole still uses up one
  // step.
  effect.StepDuration();
}

void Damage(DamageEffectBase& effect, IRandom& random) {
  // An inactive effect leaves before the critical draw, so it takes nothing from the random
  // sequence.
  if (!effect.IsActive()) return;
  // Colour comes first, then the critical, then the shield. Amount 10 against the strong colour is
  // 20, a critical at the default multiplier makes it 40, and -40 goes to the shield.
  const FixedPoint amount = effect.Amount * GetElementalMultiplier(effect.Origin()->Combatant().Color, effect.Color);
  ModifyHealth(effect, ApplyShield(effect, -ApplyCriticalValue(effect, amount, random)));
}

void Heal(HealthEffectBase& effect, IRandom& random) {
  if (!effect.IsActive()) return;
  // The target's HealFactor is read at each healing, so a change to it affects a running heal over
  // time. Amount 10 at factor 1.5 heals 15, or 30 on a default critical.
  const FixedPoint amount = effect.Amount * effect.Target()->CurrentStats().Get(Stat::HealFactor);
  ModifyHealth(effect, ApplyCriticalValue(effect, amount, random));
}

template <class TInputs>
void ReadHealth(HealthEffectBase& effect, const TInputs& inputs, int index) {
  // The index counts only targets that are acted on, and the last item repeats: amounts 10 and 5
  // over three targets give 10, 5, 5.
  effect.Amount = inputs.Amount().At(index);
  // Fixed at this moment, so later ticks keep this value even if the origin's Critical changes.
  effect.CriticalFactor = effect.Origin()->CurrentStats().Get(Stat::Critical);
  effect.CriticalMultiplier = inputs.CriticalMultiplier().At(index);
}

template <class TInputs>
void ReadDamage(DamageEffectBase& effect, const TInputs& inputs, int index) {
  ReadHealth(effect, inputs, index);
  effect.Color = inputs.Color().At(index);
  // This input has no default: left unconnected, it raises an error before the target loses
  // health.
  effect.PiercingFactor = inputs.PiercingFactor().At(index);
}

struct HealthInputsBase : TargetingInputs {
  using TargetingInputs::TargetingInputs;
  InputList<FixedPoint> Amount() const { return GetInputList<FixedPoint>(1); }
};

struct DamageInputsBase : HealthInputsBase {
  using HealthInputsBase::HealthInputsBase;
  InputList<CharacterColor> Color() const { return GetInputList<CharacterColor>(2); }
  InputList<FixedPoint> PiercingFactor() const { return GetInputList<FixedPoint>(3); }
};

struct DamageInputs final : DamageInputsBase {
  using DamageInputsBase::DamageInputsBase;
  InputList<FixedPoint> CriticalMultiplier() const { return GetInputList(4, FixedPoint::Two); }
};

class DamageController final : public ActionControllerBase<DamageInputs, DamageEffect> {
 public:
  explicit DamageController(CombatState& state) : ActionControllerBase(state, "Damage") {}

 private:
  // One effect object serves every target, so ReadDamage has to overwrite each of its values
  // before the hit.
  void Apply(DamageEffect& effect, int index) override {
    ReadDamage(effect, Inputs(), index);
    Damage(effect, Random());
  }
};

struct DamageOverTimeInputs final : DamageInputsBase {
  using DamageInputsBase::DamageInputsBase;
  InputList<int> Duration() const { return GetInputList<int>(4); }
  std::string StatusEffectAssetsId() const { return GetInput<std::string>(5); }
  // Duration and the assets id take positions 4 and 5 here, so the multiplier sits at 6 and not at
  // 4 as in DamageInputs.
  InputList<FixedPoint> CriticalMultiplier() const { return GetInputList(6, FixedPoint::Two); }
  AbilityBehaviour Behaviour() const { return GetInput(7, AbilityBehaviour::Debuff); }
};

class DamageOverTimeController final : public StatusEffectControllerBase<DamageOverTimeInputs, DamageOverTimeEffect> {
 public:
  explicit DamageOverTimeController(CombatState& state) : StatusEffectControllerBase(state, "DamageOverTime") {}

 private:
  void Apply(DamageOverTimeEffect& effect, int index) override {
    ReadDamage(effect, Inputs(), index);
    effect.SetAssetsId(Inputs().StatusEffectAssetsId());
  }

  // Applying the effect changes no health; the first hit comes when the bearer next starts a turn.
  void OnStartOwnTurn(DamageOverTimeEffect& effect) override { Damage(effect, Random()); }
};

struct HealInputs final : HealthInputsBase {
  using HealthInputsBase::HealthInputsBase;
  InputList<FixedPoint> CriticalMultiplier() const { return GetInputList(2, FixedPoint::Two); }
};

class HealController final : public ActionControllerBase<HealInputs, HealEffect> {
 public:
  explicit HealController(CombatState& state) : ActionControllerBase(state, "Heal") {}

 private:
  void Apply(HealEffect& effect, int index) override {
    ReadHealth(effect, Inputs(), index);
    Heal(effect, Random());
  }
};

struct HealOverTimeInputs final : HealthInputsBase {
  using HealthInputsBase::HealthInputsBase;
  // Healing has no colour or piercing inputs, so the duration follows the amount directly.
  InputList<int> Duration() const { return GetInputList<int>(2); }
  std::string StatusEffectAssetsId() const { return GetInput<std::string>(3); }
  InputList<FixedPoint> CriticalMultiplier() const { return GetInputList(4, FixedPoint::Two); }
  // Positions 5 and 6 are not read.
  AbilityBehaviour Behaviour() const { return GetInput(7, AbilityBehaviour::Buff); }
};

class HealOverTimeController final : public StatusEffectControllerBase<HealOverTimeInputs, HealOverTimeEffect> {
 public:
  explicit HealOverTimeController(CombatState& state) : StatusEffectControllerBase(state, "HealOverTime") {}

 private:
  void Apply(HealOverTimeEffect& effect, int index) override {
    ReadHealth(effect, Inputs(), index);
    effect.SetAssetsId(Inputs().StatusEffectAssetsId());
  }

  // Uses the amount and Critical stored by Apply, as the node's inputs may by now belong to
  // another run.
  void OnStartOwnTurn(HealOverTimeEffect& effect) override { Heal(effect, Random()); }
};

}  // namespace

void RegisterHealthNodes(CompositeAbilityNodeController& nodes, CombatState& state) {
  // The controllers are registered from left to right, and a name that is already taken makes this
  // throw.
  nodes.Register<DamageController, DamageOverTimeController, HealController, HealOverTimeController>(state);
}

}  // namespace Zendra::Vantorra::Combat
