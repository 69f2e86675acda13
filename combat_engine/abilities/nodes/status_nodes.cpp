/*
 * Puts conditions such as exhaustion, target constraints and muted abilities on combatants, and
 * counts or removes active effects. In the timed controllers, Apply copies the inputs into the
 * effect and changes the bearer, and OnRemove reverses that from what the effect has stored. Their
 * countdown runs at the start of the bearer's turn and their removal at its end, while some events
 * end a condition sooner. Removal by a node goes through the composite controller, which finds the
 * controller in charge of each effect, so that the matching clean-up is used.
 */
#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "combat_engine/abilities/effects.h"
#include "combat_engine/abilities/node_controller.h"
#include "combat_engine/abilities/nodes/catalogue.h"
#include "combat_engine/combat_manager.h"
#include "commons/event.h"
#include "commons/math/list_randomizer.h"

namespace Zendra::Vantorra::Combat {
namespace {

/// An effect that counts its bearer's turn starts, and is removed at the end of the turn in which it has run out.
template <class TInputs, class TEffect>
class TimedStatusController : public StatusEffectControllerBase<TInputs, TEffect> {
 protected:
  using StatusEffectControllerBase<TInputs, TEffect>::StatusEffectControllerBase;

 private:
  // A duration of 2 is stepped at two turn starts, and the condition still holds during the second
  // of those turns. Both hooks are final, so derived controllers cannot alter this timing.
  void OnStartOwnTurn(TEffect& effect) final { effect.StepDuration(); }

  // The base removes it a second time, so listeners hear the undoing twice.
  void OnEndOwnTurn(TEffect& effect) final {
    // The removed check skips an effect taken off earlier in the turn, for example by waking.
    // `this->` is required because Remove comes from a base that depends on the template
    // parameters.
    if (!effect.IsActive() && !effect.IsRemoved()) this->Remove(effect);
  }
};

struct ModifyExhaustionOverTimeInputs final : TargetingInputs {
  using TargetingInputs::TargetingInputs;
  // The type is qualified because, inside this struct, the plain name means the method.
  InputList<Combat::Exhaustion> Exhaustion() const { return GetInputList<Combat::Exhaustion>(1); }
  InputList<int> Duration() const { return GetInputList<int>(2); }
  std::string StatusEffectAssetsId() const { return GetInput<std::string>(3); }
  AbilityBehaviour Behaviour() const { return GetInput(4, AbilityBehaviour::Debuff); }
};

// Holds the bearer's Exhaustion stat at the given value until the effect runs out or, for a
// sleeper, until a loss of health. One controller serves the effects of many bearers, so
// WakeIfHurt has to find the right one from the event.
class ModifyExhaustionOverTimeController final
    : public TimedStatusController<ModifyExhaustionOverTimeInputs, ModifyExhaustionOverTimeEffect> {
 public:
  explicit ModifyExhaustionOverTimeController(CombatState& state)
      : TimedStatusController(state, "ModifyExhaustionOverTime"),
        _waking(Manager().StatsModified.Subscribe([this](const auto& args) { WakeIfHurt(args); })) {}

 private:
  void Apply(ModifyExhaustionOverTimeEffect& effect, int index) override {
    effect.Exhaustion = Inputs().Exhaustion().At(index);
    effect.SetAssetsId(Inputs().StatusEffectAssetsId());
    effect.Target()->CurrentStats().SetStat(&effect, Stat::Exhaustion, effect.Exhaustion);
  }

  void OnRemove(ModifyExhaustionOverTimeEffect& effect) override {
    // Goes back to None rather than to the value from before Apply, which is not stored.
    effect.Target()->CurrentStats().SetStat(&effect, Stat::Exhaustion, Exhaustion::None);
  }

  /// A hit that the shield takes whole asks for no loss of health, and so does not wake.
  void WakeIfHurt(const StatsModifiedEventArgs& args) {
    // A change of -5 passes this test, while 0 and +5 stop here. The bearer is found through the
    // effect, so a change without one wakes nobody. If the removal below raises this event again
    // for Exhaustion, the Health test ends that call at once.
    if (args.Stat != Stat::Health || args.AmountModified >= FixedPoint::Zero || !args.Effect) return;
    const CombatantState* bearer = args.Effect->Target();
    // The same effect type can carry other kinds of exhaustion, such as a stun. Without the sleep
    // test a hit would lift those as well.
    if (!bearer || !IsSleeping(*bearer)) return;
    // The pointer is null when the sleeper has no effect of this type, and then nothing is
    // removed.
    if (auto* sleep = bearer->GetStatusEffects<ModifyExhaustionOverTimeEffect>()) Remove(*sleep);
  }

  // Held as a member because its handler uses this object and must not be called after the object
  // is gone.
  Subscription _waking;
};

struct ModifyTargetConstraintOverTimeInputs final : TargetingInputs {
  using TargetingInputs::TargetingInputs;
  // A single value rather than a list, so Apply ignores its index and gives the same constraint to
  // each target.
  TargetConstraint Constraint() const { return GetInput<TargetConstraint>(1); }
  InputList<int> Duration() const { return GetInputList<int>(2); }
  std::string StatusEffectAssetsId() const { return GetInput<std::string>(3); }
  AbilityBehaviour Behaviour() const { return GetInput(4, AbilityBehaviour::Debuff); }
};

class ModifyTargetConstraintOverTimeController final
    : public TimedStatusController<ModifyTargetConstraintOverTimeInputs, ModifyTargetConstraintOverTimeEffect> {
 public:
  explicit ModifyTargetConstraintOverTimeController(CombatState& state)
      : TimedStatusController(state, "ModifyTargetConstraintOverTime") {}

 private:
  void Apply(ModifyTargetConstraintOverTimeEffect& effect, int) override {
    effect.Constraint = Inputs().Constraint();
    effect.SetAssetsId(Inputs().StatusEffectAssetsId());
    effect.Target()->CurrentStats().SetStat(&effect, Stat::TargetConstraint, effect.Constraint);
  }

  void OnRemove(ModifyTargetConstraintOverTimeEffect& effect) override {
    // As with exhaustion, the stat is cleared and no earlier constraint is brought back.
    effect.Target()->CurrentStats().SetStat(&effect, Stat::TargetConstraint, TargetConstraint::None);
  }

  void OnAbilityExecuted(ModifyTargetConstraintOverTimeEffect& effect, const AbilityState& ability) override {
    // The bearer's own state is tested too, so an ability that breaks stealth does not end the
    // effect of a bearer who is not stealthed.
    if (ability.Ability().ShouldBreakStealth && IsStealthed(*effect.Target())) Remove(effect);
  }
};

struct MuteAbilitiesOverTimeInputs final : TargetingInputs {
  using TargetingInputs::TargetingInputs;
  std::string StatusEffectAssetsId() const { return GetInput<std::string>(1); }
  InputList<int> Duration() const { return GetInputList<int>(2); }
  InputList<bool> AffectAbility2() const { return GetInputList<bool>(3); }
  InputList<bool> AffectAbility3() const { return GetInputList<bool>(4); }
  InputList<bool> AffectAbility4() const { return GetInputList<bool>(5); }
  // Fixed, with no input to change it, unlike in the two timed nodes above.
  AbilityBehaviour Behaviour() const { return AbilityBehaviour::Debuff; }
};

/// The first ability cannot be muted. A re-application with other flags leaves the earlier ones muted.
class MuteAbilitiesOverTimeController final
    : public TimedStatusController<MuteAbilitiesOverTimeInputs, MuteAbilitiesOverTimeEffect> {
 public:
  // The id is shorter than the class name, and EffectFilter compares ids exactly, so a filter for
  // these effects has to use this spelling.
  explicit MuteAbilitiesOverTimeController(CombatState& state) : TimedStatusController(state, "MuteAbilities") {}

 private:
  void Apply(MuteAbilitiesOverTimeEffect& effect, int index) override {
    effect.SetAssetsId(Inputs().StatusEffectAssetsId());
    effect.AffectAbility2 = Inputs().AffectAbility2().At(index);
    effect.AffectAbility3 = Inputs().AffectAbility3().At(index);
    effect.AffectAbility4 = Inputs().AffectAbility4().At(index);
    // Must come after the flags are set, since MuteAbilities reads them from the effect. Keeping
    // them there also lets OnRemove unmute the same abilities without reading the inputs again.
    MuteAbilities(effect, true);
  }

  void OnRemove(MuteAbilitiesOverTimeEffect& effect) override { MuteAbilities(effect, false); }

  static void MuteAbilities(const MuteAbilitiesOverTimeEffect& effect, bool isMuted) {
    // The leading false keeps the array in step with the ability list: AffectAbility3 is entry 2,
    // which matches abilities[2].
    const bool affected[] = {false, effect.AffectAbility2, effect.AffectAbility3, effect.AffectAbility4};
    const std::span<AbilityState> abilities = effect.Target()->ActiveAbilities();
    // Stops at the shorter of the two. A bearer with two abilities is checked at 0 and 1 only, and
    // a fifth ability is never touched.
    for (std::size_t i = 0; i < std::min(abilities.size(), std::size(affected)); ++i) {
      if (affected[i]) abilities[i].SetIsMuted(isMuted);
    }
  }
};

struct TriggerAbilityInputs final : TargetingInputs {
  using TargetingInputs::TargetingInputs;
  std::string StatusEffectAssetsId() const { return GetInput<std::string>(1); }
  AbilityBehaviour Behaviour() const { return GetInput(2, AbilityBehaviour::Buff); }
  // Built from the constant 1 instead of an input, so the graph cannot lengthen the mark.
  InputList<int> Duration() const { return InputList<int>(1); }
};

/// Only marks the bearer: `ReactiveAbilityController` runs the answer.
class TriggerAbilityController final : public StatusEffectControllerBase<TriggerAbilityInputs, TriggerAbilityEffect> {
 public:
  explicit TriggerAbilityController(CombatState& state) : StatusEffectControllerBase(state, "TriggerAbility") {}

 private:
  void Apply(TriggerAbilityEffect& effect, int) override {
    effect.SetAssetsId(Inputs().StatusEffectAssetsId());
    const std::span<AbilityState> abilities = effect.Target()->ActiveAbilities();
    // front() on an empty span is undefined, so a bearer without abilities has to fail here first.
    if (abilities.empty()) throw InvalidOperationException("Sequence contains no elements");
    // Points into the bearer's own ability list, so that list must not be reallocated while the
    // effect is in use.
    effect.TriggeredAbility = &abilities.front();
  }

  // Steps at the end of the turn, unlike the timed controllers above, so the last step does not
  // end the mark before the bearer has had that turn.
  void OnEndOwnTurn(TriggerAbilityEffect& effect) override { effect.StepDuration(); }
};

/// Picks among a combatant's active effects.
struct EffectFilter {
  StatusEffectBehaviour Behaviour;
  /// Empty for every kind.
  std::string Controller;

  bool operator()(const StatusEffectState& effect) const {
    // An effect that has run out but is waiting for the end of the turn no longer matches. The
    // controller id must match in full, including case.
    if (!effect.IsActive() || (!Controller.empty() && effect.Controller() != Controller)) return false;
    if (Behaviour == StatusEffectBehaviour::Any) return true;
    return Behaviour == StatusEffectBehaviour::Buff ? IsBuff(effect) : IsDebuff(effect);
  }
};

// RemoveActiveEffectsInputs extends this and starts at position 3, so positions 1 and 2 are taken
// for both nodes.
struct HandleActiveEffectsInputs : TargetingInputs {
  using TargetingInputs::TargetingInputs;

  EffectFilter Filter() const {
    const auto behaviour = GetInput(1, StatusEffectBehaviour::Any);
    // EffectFilter treats whatever is neither Any nor Buff as a debuff, so an undefined value has
    // to be refused here or it would pass for one.
    if (!Contains(EnumValues<StatusEffectBehaviour>(), behaviour)) {
      throw NotSupportedException(fmt::format("StatusEffectBehaviour {} is not supported.", EnumName(behaviour)));
    }
    return {behaviour, GetInput(2, std::string())};
  }
};

/// Reaches the effects of the dead too.
template <class TInputs>
class HandleActiveEffectsControllerBase : public TargetingControllerBase<TInputs> {
 protected:
  using TargetingControllerBase<TInputs>::TargetingControllerBase;

 private:
  bool CanTargetDead() const final { return true; }
};

class CountActiveEffectsController final : public HandleActiveEffectsControllerBase<HandleActiveEffectsInputs> {
 public:
  explicit CountActiveEffectsController(CombatState& state)
      : HandleActiveEffectsControllerBase(state, "CountStatusEffects") {}

 private:
  void ExecuteOn(CombatantState& target, int, ExecutionResult& output) override {
    const EffectFilter matches = Inputs().Filter();
    const auto count = std::ranges::count_if(target.StatusEffects(), [&](const auto& each) { return matches(*each); });
    // Adds a number for a target without matches too, which keeps the list in step with the
    // targets: matches of 2, 0 and 1 give [2, 0, 1].
    output.List<FixedPoint>().push_back(FixedPoint::FromLong(count));
  }
};

struct RemoveActiveEffectsInputs final : HandleActiveEffectsInputs {
  using HandleActiveEffectsInputs::HandleActiveEffectsInputs;
  int MaxCount() const { return GetInput(3, 0); }
  RemoveCondition Condition() const { return GetInput(4, RemoveCondition::All); }
};

/// A max count of 0 removes every match in list order, but none at random.
class RemoveActiveEffectsController final : public HandleActiveEffectsControllerBase<RemoveActiveEffectsInputs> {
 public:
  RemoveActiveEffectsController(CombatState& state, const CompositeAbilityNodeController& nodeController)
      : HandleActiveEffectsControllerBase(state, "RemoveActiveEffects"), _nodeController(nodeController) {}

 private:
  void ExecuteOn(CombatantState& target, int, ExecutionResult&) override {
    if (Inputs().Condition() == RemoveCondition::Random) {
      RemoveAtRandom(target, Inputs().Filter(), Inputs().MaxCount());
    } else {
      RemoveInOrder(target, Inputs().Filter(), Inputs().MaxCount());
    }
  }

  void RemoveInOrder(const CombatantState& target, const EffectFilter& matches, int maxCount) const {
    int removed = 0;
    for (const auto& effect : target.StatusEffects()) {
      if (!matches(*effect)) continue;
      // The walk continues after this call, so Remove must not invalidate the range being walked.
      Remove(*effect);
      // The count is raised before it is compared, so a limit of 2 stops after the second match,
      // while 0 is never reached and sets no limit.
      if (++removed == maxCount) return;
    }
  }

  void RemoveAtRandom(const CombatantState& target, const EffectFilter& matches, int maxCount) const {
    // Collects the matches before anything is removed, so removals cannot disturb the walk. The
    // pointers do not own the effects.
    NodeList<StatusEffectState*> candidates;
    for (const auto& effect : target.StatusEffects()) {
      if (matches(*effect)) candidates.push_back(effect.get());
    }
    // Unique keeps an effect from being drawn, and so removed, twice.
    ListRandomizer(Random()).ForEachRandom(candidates, maxCount, RandomCondition::Unique,
                                           [this](StatusEffectState* effect) { Remove(*effect); });
  }

  // Hands over to the effect's own controller, because what has to be undone differs by type: a
  // stat to clear, for instance, or abilities to unmute.
  void Remove(StatusEffectState& effect) const { _nodeController.GetStatusEffectController(effect).Remove(effect); }

  // Refers to the composite this controller is itself registered with, so the composite must stay
  // at its address for as long as the controller is used.
  const CompositeAbilityNodeController& _nodeController;
};

}  // namespace

void RegisterStatusNodes(CompositeAbilityNodeController& nodes, CombatState& state) {
  nodes.Register<ModifyExhaustionOverTimeController, ModifyTargetConstraintOverTimeController,
                 MuteAbilitiesOverTimeController, TriggerAbilityController, CountActiveEffectsController>(state);
  // Registered apart from the others because its constructor needs the composite as well as the
  // combat state.
  nodes.Register(std::make_unique<RemoveActiveEffectsController>(state, nodes));
}

}  // namespace Zendra::Vantorra::Combat
