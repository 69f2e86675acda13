/*
 * Decides whether a node may take its inputs and what its output holds. CheckNode finds the kind
 * in a table that is made once, tests the number of inputs and then each against its rule, and
 * returns an operand whose node id the caller fills in. The rules see what is known before a
 * battle: the content of an operand, its texts for all levels and whether it may be empty.
 * CallableNodeKinds reads its names from the same table.
 */
#include "tools/game_data/graphs/node_signatures.h"

#include <algorithm>
#include <functional>

#include "combat_engine/abilities/nodes/catalogue.h"
#include "combat_engine/state/targeting.h"
#include "commons/enums.h"
#include "commons/math/list_randomizer.h"
#include "commons/text.h"
#include "rules/characters/ability.h"
#include "tools/game_data/data_error.h"

namespace Zendra::Vantorra::Authoring {
namespace {

using Content = Operand::Content;
using namespace Combat;

struct InputRule {
  std::string Wanted;
  std::function<bool(const Operand&)> Accepts;
};

struct NodeSignature {
  std::string_view Kind;
  Content Result;
  std::vector<InputRule> Required;
  std::vector<InputRule> Optional;
};

// All texts must pass, so a number with the levels 1, 2 and x is refused.
template <class Test>
bool IsText(const Operand& operand, Test test) {
  return operand.Holds == Content::Text && std::ranges::all_of(operand.Texts, test);
}

template <DescribedEnum E>
InputRule OneOf() {
  std::vector<std::string> names;
  for (const E value : EnumValues<E>()) names.push_back(EnumName(value));
  // The test holds its own copy of the names, as it outlives this call.
  return {fmt::format("one of {}", fmt::join(names, ", ")), [names](const Operand& operand) {
            return IsText(operand, [&](const std::string& text) { return std::ranges::count(names, text) > 0; });
          }};
}

bool IsRandomPick(const Operand& operand) { return !operand.Texts.empty() && operand.Texts[0].starts_with("Random"); }

// The card battle remembers a random pick for good, unless it is drawn by a Targets node.
bool IsTargets(const Operand& operand) {
  // A bare text that starts with Random is refused, while the result of a Targets node made from
  // it is accepted.
  return operand.Holds == Content::Targets || (OneOf<Target>().Accepts(operand) && !IsRandomPick(operand));
}

bool IsFlag(const Operand& operand) {
  return IsText(operand, [](const std::string& text) { return text == "True" || text == "False"; });
}

bool IsNumbers(const Operand& operand) {
  return operand.Holds == Content::Numbers || operand.Holds == Content::Count ||
         IsText(operand, [](const std::string& text) { return FixedPoint::TryParse(text).has_value(); });
}

// A computed result other than a count is refused even if it comes out whole:
// ArithmeticOperation(1, 1, Add) does not pass, the text 2 does.
bool IsWholeNumber(const Operand& operand) {
  return operand.Holds == Content::Count ||
         IsText(operand, [](const std::string& text) { return TryParseNumber<int>(text).has_value(); });
}

std::vector<NodeSignature> MakeSignatures() {
  const InputRule targets{"targets (a random pick goes through Targets)", IsTargets};
  const InputRule someTargets{"targets that cannot be none",
                              [](const Operand& operand) { return IsTargets(operand) && !operand.MayBeEmpty; }};
  const InputRule numbers{"a number", IsNumbers};
  const InputRule whole{"a whole number that is not computed", IsWholeNumber};
  const InputRule flag{"True or False", IsFlag};
  const InputRule flags{"True, False or a list of them",
                        [](const Operand& operand) { return operand.Holds == Content::Flags || IsFlag(operand); }};
  const InputRule text{"a text", [](const Operand& operand) { return operand.Holds == Content::Text; }};
  // CallableNodeKinds reads the table that is being made here. It is called inside the test, which
  // runs later; a call at this point would enter the static's initialisation again.
  const InputRule kind{"a node kind", [](const Operand& operand) {
                         return std::ranges::any_of(CallableNodeKinds(), [&](auto name) { return operand.Is(name); });
                       }};
  // Accepts nothing, so only the gap that CheckInputs skips gets through: inputs 6 and 7 of
  // HealOverTime, if given, must be _.
  const InputRule unread{"left out with _", [](const Operand&) { return false; }};
  const InputRule stat = OneOf<Stat>();
  const InputRule color = OneOf<CharacterColor>();
  const InputRule behaviour = OneOf<AbilityBehaviour>();
  const InputRule effects = OneOf<StatusEffectBehaviour>();

  using enum Content;
  // A row gives the kind, its result, then the required and optional inputs in the order of the
  // call. StatusEffectIds keeps the positions of the effect ids as numbers counted from 0, so move
  // such an input in both places: in DamageOverTime it is input 6, position 5 there.
  return {
      {"Targets", Targets, {OneOf<Target>()}, {}},
      {"TargetsFilter", Targets, {targets, OneOf<TargetState>()}, {flag, text, flags, OneOf<TargetOutput>()}},
      {"TargetExtreme", Targets, {targets, stat, OneOf<ExtremeCondition>()}, {whole}},
      {"CombineTargets", Targets, {targets, targets, OneOf<LogicalOperator>()}, {}},
      {"CountTargets", Count, {targets}, {}},
      {"RandomTargets", Targets, {targets, whole, OneOf<RandomCondition>()}, {}},
      {"Damage", Nothing, {targets, numbers, color, numbers}, {numbers}},
      {"DamageOverTime", Nothing, {targets, numbers, color, numbers, whole, text}, {numbers, behaviour}},
      {"Heal", Nothing, {targets, numbers}, {numbers}},
      {"HealOverTime", Nothing, {targets, numbers, whole, text}, {numbers, unread, unread, behaviour}},
      {"ModifyStat", Nothing, {targets, numbers, stat}, {OneOf<Difference>(), flag}},
      {"ModifyAttackOverTime", Nothing, {targets, numbers, whole, text}, {behaviour}},
      {"ModifyCriticalOverTime", Nothing, {targets, numbers, whole, text}, {behaviour}},
      {"ModifyHealFactorOverTime", Nothing, {targets, numbers, whole, text}, {behaviour}},
      {"ModifySpeedOverTime", Nothing, {targets, numbers, whole, text}, {behaviour}},
      {"ModifySpiritOverTime", Nothing, {targets, numbers, whole, text}, {behaviour}},
      {"ModifyExhaustionOverTime", Nothing, {targets, OneOf<Exhaustion>(), whole, text}, {behaviour}},
      {"ModifyTargetConstraintOverTime", Nothing, {targets, OneOf<TargetConstraint>(), whole, text}, {behaviour}},
      {"CombatantStat", Numbers, {someTargets, stat}, {OneOf<ValueCondition>()}},
      {"ArithmeticOperation", Numbers, {numbers, numbers, OneOf<ArithmeticOperation>()}, {}},
      {"Condition", Flags, {numbers, numbers, OneOf<RelationalOperator>(), OneOf<Scope>()}, {}},
      {"Measures", Numbers, {numbers, OneOf<Measure>()}, {}},
      {"RandomValue", Numbers, {numbers, numbers}, {}},
      {"CountStatusEffects", Numbers, {someTargets}, {effects, kind}},
      {"TriggerAbility", Nothing, {targets, text}, {behaviour}},
      {"MuteAbilities", Nothing, {targets, text, whole, flags, flags, flags}, {}},
      {"RemoveActiveEffects", Nothing, {targets}, {effects, kind, whole, OneOf<RemoveCondition>()}},
  };
}

const std::vector<NodeSignature>& Signatures() {
  static const std::vector<NodeSignature> signatures = MakeSignatures();
  return signatures;
}

void CheckInputs(const NodeSignature& signature, const std::vector<Operand>& inputs) {
  const std::size_t least = signature.Required.size();
  const std::size_t most = least + signature.Optional.size();
  if (inputs.size() < least || inputs.size() > most) {
    throw DataException("{} takes {} to {} inputs, not {}", signature.Kind, least, most, inputs.size());
  }
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    // A gap is let through only among the optional inputs. Damage requires 4 and allows 1 more, so
    // its input 5 is tested by Optional[0].
    if (i >= least && inputs[i].Holds == Content::Gap) continue;
    const InputRule& rule = i < least ? signature.Required[i] : signature.Optional[i - least];
    if (!rule.Accepts(inputs[i])) throw DataException("input {} of {} must be {}", i + 1, signature.Kind, rule.Wanted);
  }
}

// A percentage divides by the starting value. Three stats have none, and every enemy's shield starts at 0.
void CheckStatReading(const Operand& stat, const Operand& reading) {
  // Health, Attack, Spirit and Speed allow all readings; Critical and Shield allow Initial but
  // nothing that ends in Percentage; other stats allow neither.
  const bool startsAboveZero = stat.Is("Health") || stat.Is("Attack") || stat.Is("Spirit") || stat.Is("Speed");
  const bool hasStart = startsAboveZero || stat.Is("Critical") || stat.Is("Shield");
  for (const std::string& text : reading.Texts) {
    if ((text.ends_with("Percentage") && !startsAboveZero) || (text == "Initial" && !hasStart)) {
      throw DataException("{} of {} cannot be read: it may have no starting value", text, stat.Texts[0]);
    }
  }
}

// Asked only about kinds that give targets, and after their inputs were checked, so the indexes
// exist.
bool MayGiveNobody(std::string_view kind, const std::vector<Operand>& inputs) {
  if (kind == "Targets") return IsRandomPick(inputs[0]);
  // Or gives nobody just when both sides are empty; any other operator is taken to leave nobody
  // even from two full sides.
  if (kind == "CombineTargets") return !inputs[2].Is("Or") || (inputs[0].MayBeEmpty && inputs[1].MayBeEmpty);
  if (kind == "TargetsFilter") {
    // The living among all allies include the one who acts, so this filter cannot come out empty;
    // a further input might drop the actor.
    const bool keepsTheActor = inputs.size() == 2 && inputs[0].Is("AllAllies") && inputs[1].Is("Alive");
    return !keepsTheActor;
  }
  // TargetExtreme and RandomTargets pick from their first input, so they may give nobody when it
  // may.
  return inputs[0].MayBeEmpty;
}

}  // namespace

std::vector<std::string_view> CallableNodeKinds() {
  std::vector<std::string_view> kinds;
  for (const NodeSignature& signature : Signatures()) kinds.push_back(signature.Kind);
  return kinds;
}

Operand CheckNode(std::string_view kind, const std::vector<Operand>& inputs) {
  const auto signature = std::ranges::find(Signatures(), kind, &NodeSignature::Kind);
  if (signature == Signatures().end()) throw DataException("{} is neither a node kind nor a macro", kind);
  // Comes first, as the lines below read inputs by position.
  CheckInputs(*signature, inputs);
  if ((kind == "CombatantStat" || kind == "TargetExtreme") && inputs.size() > 2) CheckStatReading(inputs[1], inputs[2]);

  // The one kind whose result depends on an input: with Booleans last, it gives flags in place of
  // targets.
  if (kind == "TargetsFilter" && inputs.back().Is("Booleans")) return {.Holds = Content::Flags};
  return {.Holds = signature->Result,
          .MayBeEmpty = signature->Result == Content::Targets && MayGiveNobody(kind, inputs)};
}

}  // namespace Zendra::Vantorra::Authoring
