/*
 * Keeps the current team's hand, an ordered list in which neighbours can merge. Its changes end
 * with CheckForMerges, so no mergeable pair is left side by side. Events go out once the hand
 * already shows the change they report; a move by itself raises none.
 */
#include "combat_engine/hybrid/hand_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "commons/collections/lists.h"
#include "commons/errors.h"

namespace Zendra::Vantorra::Combat::Hybrid {
namespace {

auto HasId(const Guid& cardId) {
  return [&cardId](const Card& card) { return card.Id == cardId; };
}

bool CanMerge(const Card& left, const Card& right) {
  return left.AbilityStateId == right.AbilityStateId && left.Ability->Type == AbilityType::Active &&
         left.Level == right.Level && left.Level < Card::MaxLevel;
}

}  // namespace

void HandController::AddCard(const Card& card) {
  if (card.Ability->Type == AbilityType::Special) {
    CombatantState& owner = GetCombatant(CurrentTeam(), card);
    // Otherwise the meter would still be full at the next draw and the same ultimate could be
    // dealt again.
    ResetUltimateMeter(owner);
    _manager.UltimateMeterChanged({owner.Combatant().Id, 0});
  }
  Cards().push_back(card);
  _manager.CardGained({card});
  CheckForMerges();
}

void HandController::RemoveCardsOfTheDead() {
  for (std::size_t i = 0; i < Cards().size();) {
    if (const Card& card = Cards()[i]; IsDead(GetCombatant(CurrentTeam(), card))) {
      // The next card slides into this index, so it is not advanced. Merging waits until all the
      // cards of the dead are out.
      _manager.CardLost({TakeOut(card), CardLostReason::CharacterDied});
    } else {
      ++i;
    }
  }
  CheckForMerges();
}

const Card& HandController::GetCardToPlay(const Guid& cardId) const {
  try {
    return Single(Cards(), HasId(cardId));
  } catch (const InvalidOperationException&) {
    throw ArgumentException(fmt::format("Can not find card with id {0} the current hand.", cardId), "cardId",
                            std::current_exception());
  }
}

Card HandController::PlayCard(const Guid& cardId) {
  CardLostEventArgs played{TakeOut(GetCardToPlay(cardId)), CardLostReason::CardPlayed};
  _manager.CardLost(played);
  CheckForMerges();
  return std::move(played.Card);
}

void HandController::VerifyMove(const Guid& cardId, int position) const {
  Single(Cards(), HasId(cardId));
  // The count still includes the card itself. Of 5 cards, positions 0 to 4 are valid; once the
  // card is out, 4 remain and position 4 means the end.
  if (position < 0 || position >= GetCurrentCardCount()) {
    throw ArgumentOutOfRangeException("position", "The position lies outside the hand.");
  }
}

void HandController::MoveCard(const Guid& cardId, int position) {
  Card card = TakeOut(Single(Cards(), HasId(cardId)));
  Cards().insert(Cards().begin() + position, std::move(card));
  CheckForMerges();
}

Card HandController::TakeOut(const Card& card) {
  std::vector<Card>& cards = Cards();
  const auto place = std::ranges::find(cards, card);
  Card taken = std::move(*place);
  cards.erase(place);
  return taken;
}

void HandController::CheckForMerges() {
  // A merge can make another one possible, so the search starts over: levels 1, 1, 2 of one
  // ability become 2, 2 and then a single 3.
  for (;;) {
    std::vector<Card>& cards = Cards();
    const auto left = std::ranges::adjacent_find(cards, CanMerge);
    if (left == cards.end()) return;

    // Braced initialisers run left to right, so Upgrade reads the left card before it is moved
    // from.
    const CardMergeEventArgs merge{GetCardFactory(State()).Upgrade(*left), {std::move(left[0]), std::move(left[1])}};
    *left = merge.NewCard;
    cards.erase(left + 1);
    _manager.CardMerged(merge);
  }
}

}  // namespace Zendra::Vantorra::Combat::Hybrid
