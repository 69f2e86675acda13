/*
 * Keeps the row of cards in the player's hand and plays its changes one at a time. Changes of the
 * hand join _animationEvents, and ExecuteAnimationQueue takes them from the front: Prepare brings
 * _cards, the slots and the tags up to date, then the animation component plays the event and its
 * completion asks for the next. A drag works on _draggingCards, a copy of the row, which replaces
 * _cards only if the presenter accepts the drop. Input goes off whenever events are waiting and
 * comes back once the queue has run dry with the deck up.
 */
#include "combat_screen/deck/deck_view.h"

#include "combat_scene/model/combat_service.h"
#include "combat_screen/deck/card_info_view.h"
#include "combat_screen/deck/deck_animation_component.h"
#include "foundation/core/log.h"
#include "foundation/core/sound_events.h"
#include "platform/assets/register_type.h"
#include "platform/container/container.h"
#include "platform/timeline/timeline_director.h"
#include "platform/tween/pose_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

// Gives cards.size() for a card that is not in the row, so look the card up first where the result
// is used as an index.
std::size_t IndexOf(const std::vector<Ref<CardView>>& cards, const Ref<CardView>& card) {
  return std::ranges::find(cards, card) - cards.begin();
}

// The cast yields null for every other kind of event, and the pointer then converts to false.
bool IsDeckDown(const CardAnimationEvent& event) { return dynamic_cast<const MoveDeckDownAnimationEvent*>(&event); }

}  // namespace

REGISTER_TYPE(DeckView);

void DeckView::OnWake() {
  _presenter = SystemOf<InjectionContainer>().Create<IDeckPresenter>();
  _presenter->Initialize(*this);
  _dragHandler->OnStartDraggingCallback = [this](CardView& card, auto&) { OnStartDraggingCard(card); };
  _dragHandler->OnDraggingCallback = [this](CardView& card, auto& data) { OnDraggingCard(card, data); };
  _dragHandler->OnEndDraggingCallback = [this](CardView& card, auto&) { OnEndDraggingCard(card); };
  _dragHandler->OnCancelDraggingCallback = [this](CardView& card) { PutDown(card); };
  // A finished animation re-enters the queue here, which plays the next event or, with none left,
  // decides about input.
  _subscriptions += _deckAnimationComponent->OnAnimationCompleted.Subscribe([this] { ExecuteAnimationQueue(); });
  _subscriptions += _backgroundDeselectButton->OnClick.Subscribe([this] { _presenter->UnselectAllCards(); });
  _cardInfoView->Hide();
}

void DeckView::OnDestroy() {
  _subscriptions.Clear();
  if (_cardPool) _cardPool->Clear();
  // These lambdas hold a bare `this`, so the handler must not keep them beyond the life of the
  // view.
  _dragHandler->OnStartDraggingCallback = _dragHandler->OnDraggingCallback = _dragHandler->OnEndDraggingCallback =
      nullptr;
  _dragHandler->OnCancelDraggingCallback = nullptr;
  if (_presenter) _presenter->OnDestroy();
}

void DeckView::SelectCard(const Hybrid::Card& card) {
  const auto selected = GetCardView(card.Id);
  // A card without a view in the row leaves the current selection as it was.
  if (!selected) return;
  for (const auto& view : _cards) {
    view == selected ? view->ResetPosition() : view->MoveToUnselectedPosition();
    view->ClearCardEffect();
  }
  // This has to follow the loop, which clears the effects of all views, the selected one included.
  selected->AddCardEffect(CardEffect::CardSelectGreen);
  _cardInfoView->Set(card.Ability->Name, card.Ability->Description);
  _cardInfoView->Show(selected->RootTransform().AnchoredPosition());
}

void DeckView::UnselectCards() {
  for (const auto& view : _cards) {
    view->ResetPosition();
    view->ClearCardEffect();
  }
}

// Changes only the view. The list behind ListAbilitiesDisabled stays as it is, and a card that is
// not in the row is ignored.
void DeckView::DisableCard(const Hybrid::Card& card, bool playAnimation) {
  if (const auto view = GetCardView(card.Id))
    playAnimation ? view->DisableCardState() : view->DisableCardStateWithoutAnimation();
}

void DeckView::EnableCard(const Hybrid::Card& card, bool playAnimation) {
  if (const auto view = GetCardView(card.Id))
    playAnimation ? view->EnableCardState() : view->EnableCardStateWithoutAnimation();
}

void DeckView::SetInput(bool enable) {
  // A forced disable wins over any request to enable, until MoveDeckUp lifts it. ForceDisableInput
  // itself only raises the flag, so it takes effect with the next call of this method.
  _takesInput = enable && !_forceDisableInput;
  if (_takesInput) {
    _tapHandler->EnableInput();
    _dragHandler->EnableInput();
  } else {
    _tapHandler->DisableInput();
    _dragHandler->DisableInput();
  }
}

void DeckView::OnStartDraggingCard(CardView& card) {
  // Swaps during the drag touch this copy alone, so a cancelled or refused drop still finds the
  // old order in _cards.
  _draggingCards = _cards;
  _presenter->StartDragging(card);
}

void DeckView::OnDraggingCard(CardView& card, const PointerEvent& data) {
  // The pointer's delta is divided by the canvas scale to match local positions: 30 at a scale of
  // 1.5 moves the card by 20.
  float movement = data.Delta.x / Canvas::Of(Owner())->Scale();
  // A quick hand passes several cards in one frame.
  for (std::size_t passed = 0; passed < _draggingCards.size(); ++passed) {
    // Looked up anew in each pass, since the swap below gives the card another index.
    const std::size_t index = IndexOf(_draggingCards, &card);
    // The exchange applies the movement in the first pass only; later passes just test the new
    // position against the next slot. With three cards of 160 and no space the slots are 160, 0
    // and -160. A card from slot 0 that lands at -90 is 250 away and swaps with 1, is then 90 from
    // slot 1 and swaps with 2, and stops 70 from slot 2, which is under half a card.
    const auto step =
        Grid().GetPositionsWhenDragging(std::exchange(movement, 0), card.Owner().LocalPosition(), index, _cardsSlot);
    card.Owner().SetLocalPosition(step.Position);
    if (!step.Affected) return;
    const Ref<SceneObject> neighbour = &_draggingCards[*step.Affected]->Owner();
    // The neighbour may still be sliding from an earlier swap, and two tweens would pull it to
    // different slots.
    KillTweens(neighbour);
    TweenLocalPosition(neighbour, _cardsSlot[index], DraggingCardMoveDuration);
    std::swap(_draggingCards[index], _draggingCards[*step.Affected]);
  }
}

void DeckView::OnEndDraggingCard(CardView& card) {
  // Compared before _cards may take over the dragged order, because afterwards the two rows would
  // be equal and the move would go unreported.
  const bool isMoved = _draggingCards != _cards;
  const CardPosition drop{card.CardId(), static_cast<int>(IndexOf(_draggingCards, &card))};
  if (isMoved && _presenter->CanMoveCards(drop)) {
    _cards = _draggingCards;
    AdjustTagsOnCards();
  }
  // Comes after the new order is adopted, because PutDown slides the cards to the slots that
  // _cards gives them: an accepted card to its new slot, a refused one back to its old.
  PutDown(card);
  SetInput(false);
  if (isMoved) _presenter->MoveCards(drop);
}

void DeckView::PutDown(CardView& card) {
  card.EndMove();
  _deckAnimationComponent->DoAnimation(_cards, _cardsSlot);
}

void DeckView::AddCard(const Hybrid::Card& card) {
  // The poses are baked with the first card, while the battle is still loading.
  CardPool();
  EnqueueHandChange(std::make_unique<AddCardAnimationEvent>(card));
}

// With a reason the removal is queued as an animation. Without one the view leaves the row at
// once, which is how PrepareRemove and PrepareMerge use it while their own event is being
// prepared.
void DeckView::RemoveCard(const Hybrid::Card& card, std::optional<Hybrid::CardLostReason> reason) {
  if (reason == Hybrid::CardLostReason::CardPlayed) {
    EnqueueHandChange(std::make_unique<RemoveCardUseAnimationEvent>(card, CardPool()));
  } else if (reason) {
    EnqueueHandChange(std::make_unique<RemoveCardCharacterDieAnimationEvent>(card, CardPool()));
  } else if (const auto view = GetCardView(card.Id)) {
    Log::Instance().Info(fmt::format("Remove Card index ={} ID = {}", IndexOf(_cards, view), card.Id));
    // AdjustTagsOnCards only visits cards in the row, so a leaving view would otherwise keep a tag
    // such as "Card2" that its successor in that slot receives too.
    view->Owner().SetTag({});
    std::erase(_cards, view);
  }
}

void DeckView::MergeCards(const std::array<Hybrid::Card, 2>& lostCards, const Hybrid::Card& newCard) {
  EnqueueHandChange(std::make_unique<MergeCardAnimationEvent>(lostCards, newCard, CardPool()));
}

void DeckView::MoveDeckDown(bool isInputAvailable) {
  // From here on EnqueueHandChange stores its events without starting the queue.
  _shouldQueueAnimation = true;
  SetInput(false);
  // Goes to the back, so changes already waiting are played before the deck sinks.
  _animationEvents.push_back(std::make_unique<MoveDeckDownAnimationEvent>(
      _timelinePlayer, isInputAvailable ? _moveDeckDownTimeline : _moveDeckDownNotAvailableTimeline));
  ExecuteAnimationQueue();
}

void DeckView::MoveDeckUp() {
  _shouldQueueAnimation = _forceDisableInput = false;
  SetInput(false);
  // Descents that have not begun are pointless now. One that is playing has already left the queue
  // and is not affected.
  std::erase_if(_animationEvents, [](const auto& event) { return IsDeckDown(*event); });
  // Goes to the front, so the deck rises before the waiting changes of the hand are played.
  _animationEvents.push_front(std::make_unique<MoveDeckUpAnimationEvent>(_timelinePlayer, _moveDeckUpTimeline));
  ExecuteAnimationQueue();
}

void DeckView::EnqueueHandChange(std::unique_ptr<CardAnimationEvent> event) {
  _animationEvents.push_back(std::move(event));
  if (!_shouldQueueAnimation) ExecuteAnimationQueue();
}

void DeckView::ExecuteAnimationQueue() {
  // This comes first since it may cancel a drag, whose slide back then has to play before the next event.
  if (!_animationEvents.empty()) SetInput(false);
  // A loop, because an event with nothing to play brings no completion to continue from; the next
  // one is tried at once. While something is playing the loop ends, and the completion resumes it.
  while (!_deckAnimationComponent->IsPlaying()) {
    if (_animationEvents.empty()) return SetInput(!_shouldQueueAnimation);
    auto event = std::move(_animationEvents.front());
    _animationEvents.pop_front();
    if (Prepare(*event)) _deckAnimationComponent->PlayAnimation(std::move(event));
  }
}

// Events of cards change the row. Anything else moves the deck and is played only if it changes
// _isLowered: the deck starts lowered, so a first descent is skipped and a first rise is played.
bool DeckView::Prepare(CardAnimationEvent& event) {
  bool hasChanged = false;
  if (auto* add = dynamic_cast<AddCardAnimationEvent*>(&event)) {
    hasChanged = PrepareAdd(*add);
  } else if (auto* remove = dynamic_cast<RemoveCardAnimationEvent*>(&event)) {
    hasChanged = PrepareRemove(*remove);
  } else if (auto* merge = dynamic_cast<MergeCardAnimationEvent*>(&event)) {
    hasChanged = PrepareMerge(*merge);
  } else {
    // A deck that is there already would jump to the timeline's start.
    return std::exchange(_isLowered, IsDeckDown(event)) != IsDeckDown(event);
  }
  // Slots depend on the number of cards, so they are computed after the row has changed and before
  // the cards are sent to them.
  UpdateCardSlots();
  AdjustTagsOnCards();
  event.MoveAffectedCards(_cards, _cardsSlot);
  return hasChanged;
}

bool DeckView::PrepareAdd(AddCardAnimationEvent& event) {
  PostSoundEvent("UI_Cards_Deal");
  const auto view = CardPool().Get(event.AddCard, _deckContainer);
  // Logged before the push, when the size equals the index the card is about to get.
  Log::Instance().Info(fmt::format("Add Card index ={} ID = {}", _cards.size(), event.AddCard.Id));
  _cards.push_back(view);
  view->Owner().SetLocalPosition({_positionOutsizeDeckContainer, 0, 0});
  // Must follow the push, since DisableCard finds the view through _cards.
  CheckAndDisableCard(event.AddCard, true);
  return true;
}

bool DeckView::PrepareRemove(RemoveCardAnimationEvent& event) {
  // The event keeps the view for its animation, because GetCardView can no longer find it once
  // RemoveCard has run.
  event.RemoveCardView = GetCardView(event.RemoveCard.Id);
  if (!event.RemoveCardView) return false;
  event.RemoveCardView->Owner().SetAsLastSibling();
  RemoveCard(event.RemoveCard, std::nullopt);
  return true;
}

bool DeckView::PrepareMerge(MergeCardAnimationEvent& event) {
  const auto first = GetCardView(event.CardsLost[0].Id), second = GetCardView(event.CardsLost[1].Id);
  // Without both cards in the row nothing is changed or played.
  if (!first || !second) return false;
  PostSoundEvent("UI_Cards_Merge");
  const bool isInOrder = IndexOf(_cards, first) < IndexOf(_cards, second);
  // Sorted by place in the row, so the new card takes the lower index. Cards at 3 and 1 give index
  // 1, which stays valid after both are erased because nothing before it has moved.
  event.CardsViewToRemove = isInOrder ? std::array{first, second} : std::array{second, first};
  const std::size_t index = IndexOf(_cards, event.CardsViewToRemove[0]);
  for (const Hybrid::Card& lost : event.CardsLost) RemoveCard(lost, std::nullopt);

  event.NewCardView = CardPool().Get(event.NewCard, _deckContainer);
  event.NewCardView->Owner().SetActive(false);
  _cards.insert(_cards.begin() + index, event.NewCardView);
  // The row is now one card shorter than before the merge, so the old slots would put the new card
  // in the wrong place.
  UpdateCardSlots();
  event.NewCardView->Owner().SetLocalPosition(_cardsSlot[index]);
  CheckAndDisableCard(event.NewCard, false);
  Log::Instance().Info(fmt::format("Insert Card index ={}", index));
  Log::Instance().Info(fmt::format("Merge Card {0} + {1} = {2}", first->CardId(), second->CardId(), event.NewCard.Id));
  return true;
}

// Created on first use with the combatants of that moment, and the same pool is returned from then
// on.
CardViewPoolAdapter& DeckView::CardPool() {
  if (!_cardPool) {
    _cardPool = _cardPoolFactory->Create(ResourceProvider<CardView>(UiCardsCardPath).Get(),
                                         _combatService->GetCurrentCombatants());
  }
  return *_cardPool;
}

// Null also for a card whose add event is still queued, since it joins _cards only in PrepareAdd.
Ref<CardView> DeckView::GetCardView(const Guid& cardId) const {
  const auto view = std::ranges::find_if(_cards, [&](const auto& card) { return card->CardId() == cardId; });
  return view == _cards.end() ? nullptr : *view;
}

// The number in a tag is the slot's index, so this has to run after every change of order.
void DeckView::AdjustTagsOnCards() {
  for (std::size_t i = 0; i < _cards.size(); ++i) _cards[i]->Owner().SetTag(fmt::format(CardTagFormat, i));
}

// Matches by ability, so every new card with a disabled ability is affected. This also catches up
// on a disabling that came before the card had a view.
void DeckView::CheckAndDisableCard(const Hybrid::Card& card, bool playAnimation) {
  if (std::ranges::count(_abilitiesDisabled, card.Ability->Id) > 0) DisableCard(card, playAnimation);
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
