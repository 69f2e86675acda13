/*
 * Feeds the script's card and ultimate changes into the card events, one event per call, and then
 * has them resolved. Cards to be removed or merged are first looked up in the hand.
 */
#include "tutorial/battles/sub_directors.h"

#include "commons/collections/lists.h"
#include "foundation/core/log.h"
#include "tutorial/battles/director_factories.h"

namespace Zendra::Vantorra::Game::Tutorial {

void FtueCardSubDirector::OnCardAdd(const Guid& cardId, const NamedId& abilityId, int cardLevel) {
  OnCardGained({{cardId, abilityId.Id(), GetAbility(abilityId), cardLevel}});
  ResolveCardEventsAsync();
}

void FtueCardSubDirector::OnCardRemove(const Guid& cardId, Hybrid::CardLostReason reason) {
  const Hybrid::Card* card = cardId.IsEmpty() ? nullptr : FindInHand(cardId);
  // An empty id or a card that is not in the hand makes the removal a silent no-op.
  if (!card) return;
  OnCardLost({*card, reason});
  ResolveCardEventsAsync();
}

void FtueCardSubDirector::OnCardMerge(const Guid& cardId, const NamedId& abilityId, int cardLevel, const NamedId& lost0,
                                      const NamedId& lost1) {
  const Hybrid::Card* first = FindInHand(lost0);
  const Hybrid::Card* second = FindInHand(lost1);
  // Both cards must be there, or the hand stays as it is. If both are missing, the message names
  // only the first.
  if (!first || !second) {
    return Log::Instance().Error(fmt::format("Cannot merge {}: it is not in the hand.", (first ? lost1 : lost0).Name));
  }
  OnCardMerged({{cardId, abilityId.Id(), GetAbility(abilityId), cardLevel}, {*first, *second}});
  ResolveCardEventsAsync();
}

void FtueCardSubDirector::OnUltimateChange(const Guid& characterId, int charge) {
  OnUltimateMeterChanged({characterId, charge});
  ResolveCardEventsAsync();
}

// The pointer leads into the deck itself, so use it before the deck changes.
const Hybrid::Card* FtueCardSubDirector::FindInHand(const Guid& cardId) const {
  return FindFirst(_combatModel.Deck, [&](const Hybrid::Card& card) { return card.Id == cardId; });
}

}  // namespace Zendra::Vantorra::Game::Tutorial
