/*
 * Chooses, filters, combines and counts combatants and reads their stats, without changing any of
 * them. Two controllers work target by target, with ExecuteOn appending to a shared output; the
 * others build their whole result in Evaluate. Lists with one entry per target are matched to the
 * targets by index, so order matters from node to node. Random picks draw from the combat's
 * Random(), which makes the order in which inputs are read part of the result.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "combat_engine/abilities/node_controller.h"
#include "combat_engine/abilities/nodes/catalogue.h"
#include "commons/math/list_randomizer.h"
#include "commons/text.h"
#include "commons/unicode_text.h"

namespace Zendra::Vantorra::Combat {
namespace {

struct TargetsInputs final : AbilityNodeInputsBase {
  using AbilityNodeInputsBase::AbilityNodeInputsBase;
  Target Targets() const { return GetInput<Target>(0); }
};

/// The one node that picks random targets afresh at every run.
class TargetsController final : public AbilityNodeControllerOf<TargetsInputs> {
 public:
  explicit TargetsController(CombatState& state) : AbilityNodeControllerOf(state, "Targets") {}

 private:
  ExecutionResult Evaluate(const GraphNode&) override {
    // Resolved against the turn order at the moment of the run, so the same node can give other
    // targets on a later turn.
    return GetTargets(CurrentTurnOrder(), Inputs().Targets(), false);
  }
};

struct TargetsFilterInputs final : TargetingInputs {
  using TargetingInputs::TargetingInputs;
  TargetState WantedState() const { return GetInput<TargetState>(1); }
  bool NegateState() const { return GetInput(2, false); }
  std::string Tags() const { return GetInput(3, std::string()); }
  // Null when the input is not connected, which ExecuteOn takes as no condition at all.
  const NodeList<bool>* Condition() const { return FindInputList<bool>(4); }
  TargetOutput Outputs() const { return GetInput(5, TargetOutput::Combatants); }
};

// Keeps the targets that pass a condition, a state and a tag test, or reports the outcome for each
// as a boolean. The three tests are joined by and, so an input left at its neutral value drops
// out.
class TargetsFilterController final : public TargetingControllerBase<TargetsFilterInputs> {
 public:
  explicit TargetsFilterController(CombatState& state) : TargetingControllerBase(state, "TargetsFilter") {}

 private:
  // The dead have to get through to the state test, or a filter for TargetState::Dead could never
  // find one.
  bool CanTargetDead() const override { return true; }

  ExecutionResult Evaluate(const GraphNode& node) override {
    ExecutionResult output = TargetingControllerBase::Evaluate(node);
    // Covers a run that leaves the output empty, as when there are no targets and ExecuteOn is
    // never called to choose a list.
    if (output.IsEmpty()) output = ExecutionResult::NoTargets();
    return output;
  }

  void ExecuteOn(CombatantState& target, int index, ExecutionResult& output) override {
    const NodeList<bool>* condition = Inputs().Condition();
    // The condition is matched by index and its last item serves the remaining targets: [true,
    // false] with four targets lets just the first through. Comparing with NegateState flips the
    // state test alone, so Dead with negation passes the living, who must still have the tags.
    const bool passes = (!condition || ElementAtOrLast(*condition, index)) &&
                        TargetHasState(target, Inputs().WantedState()) != Inputs().NegateState() &&
                        HasTags(target.Character(), Inputs().Tags());
    if (Inputs().Outputs() == TargetOutput::Booleans) {
      // Adds an entry for a failed target too, so the list lines up with the targets and can serve
      // as the Condition of another filter.
      output.List<bool>().push_back(passes);
    } else if (TargetList& passed = output.List<CombatantState*>(); passes) {
      passed.push_back(&target);
    }
  }

  static bool HasTags(const Character& character, std::string_view commaSeparated) {
    // No wanted tags means no restriction.
    if (commaSeparated.empty()) return true;
    // Each wanted tag must be found among the character's, ignoring case and the spaces around the
    // commas: "boss, undead" needs both tags, in either order.
    return std::ranges::all_of(Split(commaSeparated, ','), [&](const std::string& wanted) {
      return std::ranges::any_of(character.Tags,
                                 [&](const auto& tag) { return EqualsInAnyCase(tag, TrimWhiteSpace(wanted)); });
    });
  }

  bool TargetHasState(const CombatantState& target, TargetState state) const {
    // There is no default case, so compilers that check enum switches can point out a new state
    // that has not been handled.
    switch (state) {
      case TargetState::Any: return true;
      case TargetState::Alive: return IsAlive(target);
      case TargetState::Dead: return IsDead(target);
      case TargetState::Ally: return IsAlly(CurrentTurnOrder(), target);
      // The plain opposite of Ally, so a combatant is always exactly one of the two. Both are
      // judged from the current turn order and can change with it.
      case TargetState::Enemy: return !IsAlly(CurrentTurnOrder(), target);
      // Compares addresses, so targets must refer to the combat's own objects and not to copies.
      case TargetState::Self: return &target == &CurrentCombatant();
      case TargetState::Npc: return IsNpc(target);
      case TargetState::Player: return IsPlayer(target);
      case TargetState::Stealthed: return IsStealthed(target);
      case TargetState::Taunted: return IsTaunted(target);
      case TargetState::Exhausted: return IsExhausted(target);
      case TargetState::Sleeping: return IsSleeping(target);
      case TargetState::Stunned: return IsStunned(target);
      case TargetState::RaceSylvan: return IsRace(target, CharacterRace::Sylvan);
      case TargetState::RaceHuman: return IsRace(target, CharacterRace::Human);
      case TargetState::RaceBrute: return IsRace(target, CharacterRace::Brute);
      case TargetState::ColorBlue: return IsColor(target, CharacterColor::Blue);
      case TargetState::ColorGreen: return IsColor(target, CharacterColor::Green);
      case TargetState::ColorRed: return IsColor(target, CharacterColor::Red);
      case TargetState::ColorPurple: return IsColor(target, CharacterColor::Purple);
      case TargetState::ColorYellow: return IsColor(target, CharacterColor::Yellow);
      case TargetState::HeroRoleDamage: return IsHeroRole(target, HeroRole::Damage);
      case TargetState::HeroRoleSupport: return IsHeroRole(target, HeroRole::Support);
      case TargetState::HeroRoleTank: return IsHeroRole(target, HeroRole::Tank);
      case TargetState::HeroRarityRare: return IsHeroRarity(target, HeroRarity::Rare);
      case TargetState::HeroRarityLegendary: return IsHeroRarity(target, HeroRarity::Legendary);
      case TargetState::HeroRarityEpic: return IsHeroRarity(target, HeroRarity::Epic);
      case TargetState::NpcTypeMiniboss: return IsNpcType(target, NpcType::Miniboss);
      case TargetState::NpcTypeMinion: return IsNpcType(target, NpcType::Minion);
      case TargetState::NpcTypeNormal: return IsNpcType(target, NpcType::Normal);
      case TargetState::NpcTypeRaidBoss: return IsNpcType(target, NpcType::RaidBoss);
    }
    // Reached by a value without a case. NegateState turns this false into a pass.
    return false;
  }
};

struct TargetExtremeInputs final : TargetingInputs {
  using TargetingInputs::TargetingInputs;
  Vantorra::Stat Stat() const { return GetInput<Vantorra::Stat>(1); }
  ExtremeCondition Condition() const { return GetInput<ExtremeCondition>(2); }
  int MaxCount() const { return GetInput(3, 1); }
};

/// Gives those who tie for the lowest or highest value, the dead included, and never a runner-up.
class TargetExtremeController final : public AbilityNodeControllerOf<TargetExtremeInputs> {
 public:
  explicit TargetExtremeController(CombatState& state) : AbilityNodeControllerOf(state, "TargetExtreme") {}

 private:
  ExecutionResult Evaluate(const GraphNode&) override {
    using enum ExtremeCondition;
    const TargetList targets = Inputs().Targets();
    const ExtremeCondition condition = Inputs().Condition();
    const bool lowest = condition == LowestValue || condition == LowestPercentage;
    const bool percentage = condition == LowestPercentage || condition == HighestPercentage;

    TargetList tied;
    // Has no meaning until the first target sets it, which is why the loop tests tied.empty()
    // before comparing.
    FixedPoint best;
    for (CombatantState* target : targets) {
      const StatsState& stats = target->CurrentStats();
      const FixedPoint key = percentage ? GetAsPercentage(stats, Inputs().Stat()) : stats.Get(Inputs().Stat());
      // Only a strictly better value starts the list afresh. Looking for the lowest of 30, 20, 20,
      // 40, the list goes from [30] to [20] to [20, 20], and 40 is left out.
      if (tied.empty() || (lowest ? key < best : key > best)) {
        tied.clear();
        best = key;
      }
      // Adds both a new leader, whose value has just become the best, and a later target that
      // equals it.
      if (key == best) tied.push_back(target);
    }
    // A limit of 0 or less counts as 1. Ties beyond the limit are cut from the end, so the
    // earliest in the input stay and no random draw is made.
    if (const int limit = std::max(Inputs().MaxCount(), 1); std::ssize(tied) > limit) tied.resize(limit);
    return tied;
  }
};

struct CombineTargetsInputs final : AbilityNodeInputsBase {
  using AbilityNodeInputsBase::AbilityNodeInputsBase;
  TargetList Targets1() const { return GetTargetsInput(0); }
  TargetList Targets2() const { return GetTargetsInput(1); }
  LogicalOperator Operator() const { return GetInput<LogicalOperator>(2); }
};

/// `Not` gives those who are in exactly one of the lists.
class CombineTargetsController final : public AbilityNodeControllerOf<CombineTargetsInputs> {
 public:
  explicit CombineTargetsController(CombatState& state) : AbilityNodeControllerOf(state, "CombineTargets") {}

 private:
  ExecutionResult Evaluate(const GraphNode&) override {
    using enum LogicalOperator;
    // Either input may draw, so the order of the two reads is part of the protocol.
    const TargetList first = Inputs().Targets1();
    const TargetList second = Inputs().Targets2();
    const LogicalOperator logic = Inputs().Operator();

    TargetList combined;
    for (CombatantState* target : first) {
      // A target found in both lists is kept by And, one found in the first alone by Not, and
      // either by Or. For [A, B] and [B, C], this pass keeps A and B for Or, B for And, and A for
      // Not.
      if (logic == Or || logic == (Contains(second, target) ? And : Not)) combined.push_back(target);
    }
    for (CombatantState* target : second) {
      // Adds those who are in the second list alone, C in the same example. Shared targets were
      // dealt with above and would otherwise appear twice under Or. A target repeated within one
      // list stays repeated.
      if ((logic == Or || logic == Not) && !Contains(first, target)) combined.push_back(target);
    }
    return combined;
  }
};

struct CountTargetsInputs final : TargetingInputs {
  using TargetingInputs::TargetingInputs;
};

class CountTargetsController final : public AbilityNodeControllerOf<CountTargetsInputs> {
 public:
  explicit CountTargetsController(CombatState& state) : AbilityNodeControllerOf(state, "CountTargets") {}

 private:
  // Counts entries as they come: the dead are not left out, a repeated target counts again, and an
  // empty list gives 0.
  ExecutionResult Evaluate(const GraphNode&) override { return static_cast<int>(Inputs().Targets().size()); }
};

struct RandomTargetsInputs final : TargetingInputs {
  using TargetingInputs::TargetingInputs;
  int MaxCount() const { return GetInput(1, 1); }
  RandomCondition Condition() const { return GetInput<RandomCondition>(2); }
};

class RandomTargetsController final : public AbilityNodeControllerOf<RandomTargetsInputs> {
 public:
  explicit RandomTargetsController(CombatState& state) : AbilityNodeControllerOf(state, "RandomTargets") {}

 private:
  ExecutionResult Evaluate(const GraphNode&) override {
    TargetList targets = Inputs().Targets();
    // The inputs are read before the draw below. Reading an input may draw as well, so moving
    // these lines can change which targets are picked.
    const int maxCount = Inputs().MaxCount();
    const RandomCondition condition = Inputs().Condition();
    TargetList picks;
    ListRandomizer(Random()).ForEachRandom(targets, maxCount, condition,
                                           [&](CombatantState* pick) { picks.push_back(pick); });
    // In the order drawn, which need not be that of the input.
    return picks;
  }
};

struct GetStatInputs final : TargetingInputs {
  using TargetingInputs::TargetingInputs;
  Vantorra::Stat Stat() const { return GetInput<Vantorra::Stat>(1); }
  ValueCondition Condition() const { return GetInput(2, ValueCondition::Absolute); }
};

class GetStatController final : public TargetingControllerBase<GetStatInputs> {
 public:
  explicit GetStatController(CombatState& state) : TargetingControllerBase(state, "CombatantStat") {}

 private:
  // Including the dead keeps one value per target, so a later node can match values to the same
  // targets by index.
  bool CanTargetDead() const override { return true; }

  void ExecuteOn(CombatantState& target, int, ExecutionResult& output) override {
    output.List<FixedPoint>().push_back(Read(target.CurrentStats(), Inputs().Stat()));
  }

  FixedPoint Read(const StatsState& stats, Stat stat) const {
    switch (Inputs().Condition()) {
      case ValueCondition::Initial: return stats.InitialStats().Get(stat);
      case ValueCondition::Percentage: return GetAsPercentage(stats, stat);
      // Serves Absolute, the default, with the current value, and any condition without a case of
      // its own.
      default: return stats.Get(stat);
    }
  }
};

}  // namespace

void RegisterTargetingNodes(CompositeAbilityNodeController& nodes, CombatState& state) {
  nodes.Register<TargetsController, TargetsFilterController, TargetExtremeController, CombineTargetsController,
                 CountTargetsController, RandomTargetsController, GetStatController>(state);
}

}  // namespace Zendra::Vantorra::Combat
