/*
 * Changes combatants' stats, either at once or for a number of turns, by filling in an effect and
 * passing it to the target's StatsState. The one-shot controller adds to a stat or overwrites it.
 * The timed controllers share one base, which records in the effect's Delta how far the stat
 * really moved, so that running out can give back just that much. Inputs are read by position, so
 * the numbers in the input structs must agree with the graph data.
 */
#include <memory>
#include <string>
#include <string_view>

#include "combat_engine/abilities/effects.h"
#include "combat_engine/abilities/node_controller.h"
#include "combat_engine/abilities/nodes/catalogue.h"

namespace Zendra::Vantorra::Combat {
namespace {

struct ModifyStatInputs final : TargetingInputs {
  using TargetingInputs::TargetingInputs;
  InputList<FixedPoint> Amount() const { return GetInputList<FixedPoint>(1); }
  Vantorra::Stat Stat() const { return GetInput<Vantorra::Stat>(2); }
  Combat::Difference Difference() const { return GetInput(3, Combat::Difference::Relative); }
  // Off by default, so a node has to opt in before it can reach the dead and thus revive.
  bool CanTargetDead() const { return GetInput(4, false); }
};

/// The one way to revive, and to raise Health above its initial value.
class ModifyStatController final : public ActionControllerBase<ModifyStatInputs, ModifyStatEffect> {
 public:
  explicit ModifyStatController(CombatState& state) : ActionControllerBase(state, "ModifyStat") {}

 private:
  bool CanTargetDead() const override { return Inputs().CanTargetDead(); }

  void Apply(ModifyStatEffect& effect, int index) override {
    effect.Amount = Inputs().Amount().At(index);
    const Stat stat = Inputs().Stat();
    StatsState& stats = effect.Target()->CurrentStats();
    // With Health at 50 and an amount of 10, Relative asks for 60, while the other branch asks for
    // 10. Relative is also what an unset input gives.
    if (Inputs().Difference() == Difference::Relative) {
      stats.ModifyStat(&effect, stat, effect.Amount);
    } else {
      stats.SetStat(&effect, stat, effect.Amount);
    }
  }
};

struct ModifyStatOverTimeInputs final : TargetingInputs {
  using TargetingInputs::TargetingInputs;
  InputList<FixedPoint> Amount() const { return GetInputList<FixedPoint>(1); }
  InputList<int> Duration() const { return GetInputList<int>(2); }
  std::string StatusEffectAssetsId() const { return GetInput<std::string>(3); }
  // Unset means debuff, whatever the sign of the amount.
  AbilityBehaviour Behaviour() const { return GetInput(4, AbilityBehaviour::Debuff); }
};

/// Makes `amount` the effect's whole change to its stat, as far as the stat's bounds allow.
void SetChange(ModifyStatOverTimeEffectBase& effect, FixedPoint amount) {
  StatsState& stats = effect.Target()->CurrentStats();
  const FixedPoint before = stats.Get(effect.GetStat());
  // Asks just for what is missing from the change already made, so a second call replaces the
  // first instead of stacking: with Delta 20 and amount 30 the stat is asked to move by 10.
  const FixedPoint after = stats.ModifyStat(&effect, effect.GetStat(), amount - effect.Delta);
  // Records the movement that took place, not the one requested. A stat at 90 that stops at 100
  // when asked for 20 more leaves Delta at 10, and undoing then returns it to 90 rather than 80.
  effect.Delta += after - before;
}

/// Only running out takes the change back: an effect that is dispelled, or whose bearer dies, leaves it in place.
template <class TEffect>
class ModifyStatOverTimeControllerBase : public StatusEffectControllerBase<ModifyStatOverTimeInputs, TEffect> {
 protected:
  ModifyStatOverTimeControllerBase(CombatState& state, std::string_view id)
      : StatusEffectControllerBase<ModifyStatOverTimeInputs, TEffect>(state, id) {}

 private:
  void Apply(TEffect& effect, int index) override {
    effect.Amount = this->Inputs().Amount().At(index);
    effect.SetAssetsId(this->Inputs().StatusEffectAssetsId());
    SetChange(effect, effect.Amount);
  }

  void OnStartOwnTurn(TEffect& effect) override { effect.StepDuration(); }

  void OnEndOwnTurn(TEffect& effect) override {
    // Zero asks for the opposite of Delta. The removed check is what leaves the change of a
    // dispelled effect in place.
    if (!effect.IsActive() && !effect.IsRemoved()) SetChange(effect, FixedPoint::Zero);
  }
};

// The effect type decides which stat moves, through GetStat(); this controller and the four after
// it add just their id.
struct ModifyAttackOverTimeController final : ModifyStatOverTimeControllerBase<ModifyAttackOverTimeEffect> {
  explicit ModifyAttackOverTimeController(CombatState& state)
      : ModifyStatOverTimeControllerBase(state, "ModifyAttackOverTime") {}
};

struct ModifyCriticalOverTimeController final : ModifyStatOverTimeControllerBase<ModifyCriticalOverTimeEffect> {
  explicit ModifyCriticalOverTimeController(CombatState& state)
      : ModifyStatOverTimeControllerBase(state, "ModifyCriticalOverTime") {}
};

struct ModifyHealFactorOverTimeController final : ModifyStatOverTimeControllerBase<ModifyHealFactorOverTimeEffect> {
  explicit ModifyHealFactorOverTimeController(CombatState& state)
      : ModifyStatOverTimeControllerBase(state, "ModifyHealFactorOverTime") {}
};

struct ModifySpeedOverTimeController final : ModifyStatOverTimeControllerBase<ModifySpeedOverTimeEffect> {
  explicit ModifySpeedOverTimeController(CombatState& state)
      : ModifyStatOverTimeControllerBase(state, "ModifySpeedOverTime") {}
};

struct ModifySpiritOverTimeController final : ModifyStatOverTimeControllerBase<ModifySpiritOverTimeEffect> {
  explicit ModifySpiritOverTimeController(CombatState& state)
      : ModifyStatOverTimeControllerBase(state, "ModifySpiritOverTime") {}
};

}  // namespace

void RegisterStatNodes(CompositeAbilityNodeController& nodes, CombatState& state) {
  nodes.Register<ModifyStatController, ModifyAttackOverTimeController, ModifyCriticalOverTimeController,
                 ModifyHealFactorOverTimeController, ModifySpeedOverTimeController, ModifySpiritOverTimeController>(
      state);
}

}  // namespace Zendra::Vantorra::Combat
