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
  AbilityBehaviour Behaviour() const { return GetInput(4, AbilityBehaviour::Debuff); }
};

/// Makes `amount` the effect's whole change to its stat, as far as the stat's bounds allow.
void SetChange(ModifyStatOverTimeEffectBase& effect, FixedPoint amount) {
  StatsState& stats = effect.Target()->CurrentStats();
  const FixedPoint before = stats.Get(effect.GetStat());
  const FixedPoint after = stats.ModifyStat(&effect, effect.GetStat(), amount - effect.Delta);
  effect.Delta += after - before;
}

/// Only running out takes the change back: an effect that is dispelled, or whose bearer dies, leaves it in place.
template <class TEffect>
class ModifyStatOverTimeController final : public StatusEffectControllerBase<ModifyStatOverTimeInputs, TEffect> {
 public:
  ModifyStatOverTimeController(CombatState& state, std::string_view id)
      : StatusEffectControllerBase<ModifyStatOverTimeInputs, TEffect>(state, id) {}

 private:
  void Apply(TEffect& effect, int index) override {
    effect.Amount = this->Inputs().Amount().At(index);
    effect.SetAssetsId(this->Inputs().StatusEffectAssetsId());
    SetChange(effect, effect.Amount);
  }

  void OnStartOwnTurn(TEffect& effect) override { effect.StepDuration(); }

  void OnEndOwnTurn(TEffect& effect) override {
    if (!effect.IsActive() && !effect.IsRemoved()) SetChange(effect, FixedPoint::Zero);
  }
};

template <class TEffect>
void RegisterOverTime(CompositeAbilityNodeController& nodes, CombatState& state, std::string_view id) {
  nodes.Register(std::make_unique<ModifyStatOverTimeController<TEffect>>(state, id));
}

}  // namespace

void RegisterStatNodes(CompositeAbilityNodeController& nodes, CombatState& state) {
  nodes.Register<ModifyStatController>(state);
  RegisterOverTime<ModifyAttackOverTimeEffect>(nodes, state, "ModifyAttackOverTime");
  RegisterOverTime<ModifyCriticalOverTimeEffect>(nodes, state, "ModifyCriticalOverTime");
  RegisterOverTime<ModifyHealFactorOverTimeEffect>(nodes, state, "ModifyHealFactorOverTime");
  RegisterOverTime<ModifySpeedOverTimeEffect>(nodes, state, "ModifySpeedOverTime");
  RegisterOverTime<ModifySpiritOverTimeEffect>(nodes, state, "ModifySpiritOverTime");
}

}  // namespace Zendra::Vantorra::Combat
