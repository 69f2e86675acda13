/*
 * Works out which abilities the next card may be drawn from. A composite asks its rules in order
 * and takes the first answer; a rule that does not apply returns nullopt and so passes the
 * question on. The single rules collect the matching abilities of living combatants through
 * GetAbilities.
 */
#include "combat_engine/hybrid/deck_preparers.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "combat_engine/hybrid/card_state.h"

namespace Zendra::Vantorra::Combat::Hybrid {
namespace {

template <class Predicate>
Deck GetAbilities(CombatantSpan team, AbilityType type, Predicate includes) {
  Deck deck;
  for (const CombatantState* combatant : team) {
    if (IsDead(*combatant) || !includes(combatant)) continue;
    for (const AbilityState& ability : combatant->ActiveAbilities()) {
      if (ability.Ability().Type == type) deck.push_back(&ability);
    }
  }
  return deck;
}

}  // namespace

CompositeDeckPreparer::CompositeDeckPreparer(std::unique_ptr<IDeckPreparer> defaultPreparer) {
  _chain.push_back(std::move(defaultPreparer));
}

void CompositeDeckPreparer::Append(std::unique_ptr<IDeckPreparer> preparer) {
  // Goes in before the last element, which is the default, so added rules are tried in the order
  // in which they were added.
  _chain.insert(_chain.end() - 1, std::move(preparer));
}

std::optional<Deck> CompositeDeckPreparer::Prepare(CombatantSpan team, std::span<const Card> hand, int handSize) const {
  for (const auto& preparer : _chain) {
    if (std::optional<Deck> deck = preparer->Prepare(team, hand, handSize)) return deck;
  }
  return std::nullopt;
}

std::optional<Deck> UltimateDeckPreparer::Prepare(CombatantSpan team, std::span<const Card>, int) const {
  Deck deck = GetAbilities(team, AbilityType::Special,
                           [this](const auto* each) { return GetUltimateCharge(*each) == _requiredUltimateCharge; });
  // Without this, an empty deck would stop the drawing whenever nobody has a full meter.
  if (deck.empty()) return std::nullopt;
  return deck;
}

std::optional<Deck> GuaranteedCardPerCombatantDeckPreparer::Prepare(CombatantSpan team, std::span<const Card> hand,
                                                                    int handSize) const {
  // Each card's owner is found once, not once for every member.
  boost::container::small_vector<const CombatantState*, 16> owners;
  for (const Card& card : hand) owners.push_back(&GetCombatant(team, card));
  const auto isUnrepresented = [&](const CombatantState* each) {
    return IsAlive(*each) && std::ranges::find(owners, each) == owners.end();
  };
  // Applies once the free places are no more than the living members without a card. With a hand
  // size of 7 and 5 cards held, 2 places are free: one such member is too few, two are enough.
  if (std::ranges::count_if(team, isUnrepresented) < handSize - std::ssize(hand)) return std::nullopt;
  return GetAbilities(team, AbilityType::Active, isUnrepresented);
}

std::optional<Deck> AllNormalAbilitiesDeckPreparer::Prepare(CombatantSpan team, std::span<const Card>, int) const {
  return GetAbilities(team, AbilityType::Active, [](const auto*) { return true; });
}

}  // namespace Zendra::Vantorra::Combat::Hybrid
