#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "combat_screen/cards/card_view_pool_adapter.h"
#include "combat_screen/deck/card_animation_events.h"
#include "combat_screen/deck/deck_presenter.h"
#include "combat_screen/deck/grid_layout.h"

namespace Zendra::Vantorra::Platform {
class Button;
}

namespace Zendra::Vantorra::Game::Core::Combats {

class DeckAnimationComponent;

/// The player's hand. Its changes wait in a queue and play one at a time, and it takes input only while the queue is
/// empty and the deck up: so whatever the player touches is the hand that the battle has.
class DeckView final : public Component, public IDeckView {
 public:
  static constexpr const char* CardTagFormat = "Card{0}";
  static constexpr const char* UiCardsCardPath = "UI/Cards/Card";
  static constexpr float DraggingCardMoveDuration = 0.2f;

  /// In the order of the slots, from right to left.
  const std::vector<Ref<CardView>>& Cards() const { return _cards; }
  bool TakesInput() const { return _takesInput; }

  CardInfoView& CardInfo() const override { return *_cardInfoView; }
  void SelectCard(const Hybrid::Card& card) override;
  void AddCard(const Hybrid::Card& card) override;
  void RemoveCard(const Hybrid::Card& card, std::optional<Hybrid::CardLostReason> reason) override;
  void UnselectCards() override;
  void MoveDeckDown(bool isInputAvailable) override;
  void MoveDeckUp() override;
  void MergeCards(const std::array<Hybrid::Card, 2>& lostCards, const Hybrid::Card& newCard) override;
  void ResetAnimationQueue() override { _animationEvents.clear(); }
  void SetInput(bool enable) override;
  void ForceDisableInput() override { _forceDisableInput = true; }
  void DisableCard(const Hybrid::Card& card, bool playAnimation) override;
  void EnableCard(const Hybrid::Card& card, bool playAnimation) override;
  std::vector<Guid>& ListAbilitiesDisabled() override { return _abilitiesDisabled; }

 private:
  void OnWake() override;
  void OnDestroy() override;

  void OnStartDraggingCard(CardView& card);
  void OnDraggingCard(CardView& card, const PointerEvent& data);
  void OnEndDraggingCard(CardView& card);
  void PutDown(CardView& card);

  void EnqueueHandChange(std::unique_ptr<CardAnimationEvent> event);
  void ExecuteAnimationQueue();
  /// Changes the row as the event says. False when there is nothing to play.
  bool Prepare(CardAnimationEvent& event);
  bool PrepareAdd(AddCardAnimationEvent& event);
  bool PrepareRemove(RemoveCardAnimationEvent& event);
  bool PrepareMerge(MergeCardAnimationEvent& event);

  CardViewPoolAdapter& CardPool();
  GridLayout Grid() const { return {_cardSize, _spaceBetweenCards, _draggingModifier}; }
  Ref<CardView> GetCardView(const Guid& cardId) const;
  void UpdateCardSlots() { _cardsSlot = Grid().GetAllSlotPositions(_cards.size()); }
  void AdjustTagsOnCards();
  void CheckAndDisableCard(const Hybrid::Card& card, bool playAnimation);

  float _cardSize = 160;
  float _spaceBetweenCards = 0;
  /// Where a dealt card comes from.
  float _positionOutsizeDeckContainer = -1100;
  /// With 1, a dragged card stays under the pointer.
  float _draggingModifier = 0;
  std::shared_ptr<TimelineAsset> _moveDeckUpTimeline, _moveDeckDownTimeline, _moveDeckDownNotAvailableTimeline;
  Ref<TimelineDirector> _timelinePlayer;
  Ref<Button> _backgroundDeselectButton;
  Ref<SceneObject> _deckContainer;
  Ref<DeckAnimationComponent> _deckAnimationComponent;
  Ref<CardInfoView> _cardInfoView;

  Injected<DragHandler> _dragHandler;
  Injected<TapHandler> _tapHandler;
  Injected<CardViewPoolAdapterFactory> _cardPoolFactory;
  Injected<CombatService> _combatService;
  std::shared_ptr<IDeckPresenter> _presenter;
  std::unique_ptr<CardViewPoolAdapter> _cardPool;
  std::deque<std::unique_ptr<CardAnimationEvent>> _animationEvents;
  std::vector<Ref<CardView>> _cards;
  std::vector<Ref<CardView>> _draggingCards;
  std::vector<Vec3> _cardsSlot;
  std::vector<Guid> _abilitiesDisabled;
  /// The deck was last told to go down, so changes of the hand wait.
  bool _shouldQueueAnimation = true;
  /// Where its last timeline left it.
  bool _isLowered = true;
  bool _forceDisableInput = false;
  bool _takesInput = false;
  Subscriptions _subscriptions;

  BOOST_DESCRIBE_CLASS(DeckView, (Component), (), (),
                       (_cardSize, _spaceBetweenCards, _positionOutsizeDeckContainer, _draggingModifier,
                        _moveDeckUpTimeline, _moveDeckDownTimeline, _moveDeckDownNotAvailableTimeline, _timelinePlayer,
                        _backgroundDeselectButton, _deckContainer, _deckAnimationComponent, _cardInfoView))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
