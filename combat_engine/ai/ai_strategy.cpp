/*
 * Chooses the AI's next action in both turn modes. Each `Execute` turns what can be used now,
 * cards or ready abilities, into a candidate list whose order is the order of preference.
 * `Decide`, shared by both, aims the candidates one by one and takes the first that the behaviour
 * wants. The candidates hold plain pointers into the state or the local card list, so they are
 * good only within one `Execute` call.
 */
#include "combat_engine/ai/ai_strategy.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "combat_engine/ai/target_selector.h"
#include "combat_engine/hybrid/card_state.h"
#include "commons/collections/lists.h"
#include "commons/errors.h"
#include "commons/guards.h"

namespace Zendra::Vantorra::Combat {
namespace {

constexpr FixedPoint NormalHealingThreshold = FixedPoint::Half;
// The raw value counts steps of 2^-32: 0.6 * 4294967296 = 2576980377.6, rounded up.
constexpr FixedPoint DefensiveHealingThreshold = FixedPoint::FromRawUnchecked(2576980378);  // 0.6

/// An ability that could be used now, with the id by which an action names it.
struct Candidate {
  Guid ActionId;
  const CombatantState* Actor;
  const Vantorra::Ability* Ability;
};

struct Decision {
  Guid ActionId;
  std::vector<Guid> TargetIds;
};

bool IsWanted(const Ability& ability, const Targets& targets, AiBehaviour behaviour) {
  if (!ability.IsBuff()) return behaviour != AiBehaviour::Defensive;
  if (behaviour == AiBehaviour::Aggressive) return false;
  if (!ability.IsHealthAbility()) return true;
  return HealthAsPercentage(*targets.AlliedTarget) <=
         (behaviour == AiBehaviour::Defensive ? DefensiveHealingThreshold : NormalHealingThreshold);
}

/// Takes the first candidate that is wanted. When none is, the first debuff is forced, or else the very first.
Decision Decide(const CombatState& state, const std::vector<Candidate>& candidates, AiBehaviour behaviour) {
  const auto aim = [&](const Candidate& each) {
    return CompositeTargetSelector::Get(state, *each.Actor, *each.Ability);
  };
  for (const Candidate& candidate : candidates) {
    const Targets targets = aim(candidate);
    if (IsWanted(*candidate.Ability, targets, behaviour)) return {candidate.ActionId, targets.GetIds()};
  }
  // Reached only when nothing is wanted, for example when `Aggressive` has nothing but buffs. The
  // list must not be empty, because `front()` below has no check; both callers see to that.
  const Candidate* debuff = FindFirst(candidates, [](const Candidate& each) { return each.Ability->IsDebuff(); });
  const Candidate& forced = debuff ? *debuff : candidates.front();
  return {forced.ActionId, aim(forced).GetIds()};
}

}  // namespace

namespace Hybrid {

std::vector<Card> CardPrioritizer::Get(const CombatState& state) {
  const TeamState& team = Deref(state.CurrentTurnOrder().CurrentTeam(), "The current team");
  std::vector<Card> cards = Where(GetHand(team), [&](const Card& card) { return CanPlayCard(team, card); });
  // Pairs compare by their first part, so a special card of level 1 goes before any other card of
  // level 3. Cards equal in both parts keep their order in the hand.
  std::ranges::stable_sort(cards, std::greater(), [](const Card& card) {
    return std::pair(card.Ability->Type == AbilityType::Special, card.Level);
  });
  return cards;
}

CombatAction AiInputStrategy::Execute(const CombatState& state) {
  const std::vector<Card> cards = CardPrioritizer::Get(state);
  if (cards.empty()) return {};

  // The pointer needs no second check, as `CardPrioritizer::Get` has already passed it through
  // `Deref`.
  const TeamState& team = *state.CurrentTurnOrder().CurrentTeam();
  const auto candidates = Select(
      cards, [&](const Card& card) { return Candidate{card.Id, &GetCombatant(team, card), card.Ability.get()}; });
  Decision decision = Decide(state, candidates, Behaviour());
  return {.CardId = decision.ActionId, .SelectedCombatantIds = std::move(decision.TargetIds)};
}

}  // namespace Hybrid

namespace Classic {

CombatAction AiInputStrategy::Execute(const CombatState& state) {
  const CombatantState& actor = Deref(state.CurrentTurnOrder().CurrentCombatant(), "The current combatant");
  std::vector<Candidate> candidates;
  for (const AbilityState& ability : actor.ActiveAbilities()) {
    if (ability.IsReady()) candidates.push_back({ability.Ability().Id, &actor, &ability.Ability()});
  }
  // There is no empty action to fall back on here: the classic controller's `Verify` demands an
  // ability id.
  if (candidates.empty()) throw InvalidOperationException("The current combatant has no ready ability.");
  // `Decide` prefers the front, so the list is turned round: ready abilities A, B, C are tried as
  // C, B, A.
  std::ranges::reverse(candidates);

  Decision decision = Decide(state, candidates, Behaviour());
  return {.AbilityId = decision.ActionId, .SelectedCombatantIds = std::move(decision.TargetIds)};
}

}  // namespace Classic

}  // namespace Zendra::Vantorra::Combat
