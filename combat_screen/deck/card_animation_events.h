#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "combat_engine/hybrid/card.h"
#include "combat_scene/model/namespaces.h"
#include "commons/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace Zendra::Vantorra::Platform {
class TimelineAsset;
class TimelineDirector;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game::Core::Combats {

class CardView;
class CardViewPoolAdapter;

/// One step of the deck's animation: a timeline of its own, if it has one, and then a slide of the cards to their
/// slots. This class itself is the slide alone.
class CardAnimationEvent {
 public:
  virtual ~CardAnimationEvent() = default;

  void MoveAffectedCards(std::vector<Ref<CardView>> cards, std::vector<Vec3> positions);
  /// Plays what comes before the slide, and then calls back.
  virtual void ExecuteBefore(std::function<void()> onDone) { onDone(); }
  virtual void ExecuteAfter() {}

  std::vector<Ref<CardView>> CardViews;
  std::vector<Vec3> CardPositions;

 protected:
  /// Calls back once, when the event next fires.
  void Await(Event<>& end, std::function<void()> callback);

 private:
  Subscription _end;
};

struct AddCardAnimationEvent final : CardAnimationEvent {
  explicit AddCardAnimationEvent(Hybrid::Card card) : AddCard(std::move(card)) {}

  Hybrid::Card AddCard;
};

/// The card plays a farewell of its own and goes back to the pool; then the others close the gap.
class RemoveCardAnimationEvent : public CardAnimationEvent {
 public:
  RemoveCardAnimationEvent(Hybrid::Card card, CardViewPoolAdapter& cardPool)
      : RemoveCard(std::move(card)), _cardPool(cardPool) {}

  void ExecuteBefore(std::function<void()> onDone) override;

  Hybrid::Card RemoveCard;
  Ref<CardView> RemoveCardView;

 private:
  virtual void PlayFarewell() = 0;

  CardViewPoolAdapter& _cardPool;
};

class RemoveCardUseAnimationEvent final : public RemoveCardAnimationEvent {
  using RemoveCardAnimationEvent::RemoveCardAnimationEvent;
  void PlayFarewell() override;
};

class RemoveCardCharacterDieAnimationEvent final : public RemoveCardAnimationEvent {
  using RemoveCardAnimationEvent::RemoveCardAnimationEvent;
  void PlayFarewell() override;
};

/// Its timeline is that of the `DeckAnimationComponent`.
class MergeCardAnimationEvent final : public CardAnimationEvent {
 public:
  MergeCardAnimationEvent(std::array<Hybrid::Card, 2> cardsToRemove, Hybrid::Card newCard,
                          CardViewPoolAdapter& cardPool)
      : CardsLost(std::move(cardsToRemove)), NewCard(std::move(newCard)), _cardPool(cardPool) {}

  void ExecuteBefore(std::function<void()> onDone) override;
  void ExecuteAfter() override;

  std::array<Hybrid::Card, 2> CardsLost;
  Hybrid::Card NewCard;
  std::array<Ref<CardView>, 2> CardsViewToRemove;
  Ref<CardView> NewCardView;

 private:
  CardViewPoolAdapter& _cardPool;
};

/// Moves the deck as a whole.
class MoveDeckAnimationEvent : public CardAnimationEvent {
 public:
  MoveDeckAnimationEvent(Ref<TimelineDirector> director, std::shared_ptr<TimelineAsset> timeline);

  void ExecuteBefore(std::function<void()> onDone) override;

 private:
  Ref<TimelineDirector> _timelinePlayer;
  std::shared_ptr<TimelineAsset> _timelineAsset;
};

struct MoveDeckDownAnimationEvent final : MoveDeckAnimationEvent {
  using MoveDeckAnimationEvent::MoveDeckAnimationEvent;
};

struct MoveDeckUpAnimationEvent final : MoveDeckAnimationEvent {
  using MoveDeckAnimationEvent::MoveDeckAnimationEvent;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
