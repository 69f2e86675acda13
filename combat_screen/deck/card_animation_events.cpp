/*
 * Carries out what the deck's steps do around their slide of the cards. ExecuteBefore does the
 * work that precedes the slide and reports back through onDone; ExecuteAfter cleans up once the
 * slide is over. Steps that must wait subscribe to the end event before they start playing, so
 * even an end that comes at once is heard.
 */
#include "combat_screen/deck/card_animation_events.h"

#include "combat_screen/cards/card_parts.h"
#include "combat_screen/cards/card_view_pool_adapter.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Game::Core::Combats {

// Card i goes to position i, so there must be at least as many positions as cards.
void CardAnimationEvent::MoveAffectedCards(std::vector<Ref<CardView>> cards, std::vector<Vec3> positions) {
  CardViews = std::move(cards);
  CardPositions = std::move(positions);
}

void CardAnimationEvent::Await(Event<>& end, std::function<void()> callback) {
  _end = end.Subscribe([this, callback = std::move(callback)] {
    _end.Dispose();
    callback();
  });
}

void RemoveCardAnimationEvent::ExecuteBefore(std::function<void()> onDone) {
  Await(RemoveCardView->Animations().OnAnimationDone, [this, onDone = std::move(onDone)] {
    _cardPool.Return(RemoveCardView);
    onDone();
  });
  PlayFarewell();
}

void RemoveCardUseAnimationEvent::PlayFarewell() { RemoveCardView->Animations().PlayUseAnimation(); }

void RemoveCardCharacterDieAnimationEvent::PlayFarewell() { RemoveCardView->Animations().PlayDieAnimation(); }

void MergeCardAnimationEvent::ExecuteBefore(std::function<void()> onDone) {
  NewCardView->Owner().SetActive(true);
  onDone();
}

// The two merged cards can't go back to the pool sooner, as the merge timeline, played after
// ExecuteBefore, still animates their views.
void MergeCardAnimationEvent::ExecuteAfter() {
  for (const auto& view : CardsViewToRemove) _cardPool.Return(view);
}

MoveDeckAnimationEvent::MoveDeckAnimationEvent(Ref<TimelineDirector> director, std::shared_ptr<TimelineAsset> timeline)
    : _timelinePlayer(std::move(director)), _timelineAsset(std::move(timeline)) {}

void MoveDeckAnimationEvent::ExecuteBefore(std::function<void()> onDone) {
  Await(_timelinePlayer->OnStopped, std::move(onDone));
  _timelinePlayer->Play(_timelineAsset);
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
