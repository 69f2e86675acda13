/*
 * Turns pointer events on cards into drags, taps and long taps. The drag handler remembers the one
 * card being dragged and ignores events from others, while the tap handler fires signals and runs
 * the timed wait for a long press. That wait asks the drag handler whether a drag has begun, since
 * a drag rules out a long tap.
 */
#include "combat_screen/cards/card_gestures.h"

#include "combat_screen/cards/card_view.h"
#include "platform/container/signal_bus.h"
#include "platform/core/engine.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

constexpr std::chrono::milliseconds LongTapPoll(16);

}  // namespace

void DragHandler::BindCardView(CardView& cardView) {
  // The callbacks hold a bare `this`, so the handler must outlive their use.
  cardView.OnBeginDragging = std::bind_front(&DragHandler::OnBeginDragging, this);
  cardView.OnDragging = std::bind_front(&DragHandler::OnDragging, this);
  cardView.OnEndDragging = std::bind_front(&DragHandler::OnEndDragging, this);
}

void DragHandler::DisableInput() {
  _isInputEnable = false;
  // Cleared first, so that a later end event from this card is ignored and it gets no end callback
  // after the cancel.
  const auto card = std::exchange(_currentCard, nullptr);
  if (card && OnCancelDraggingCallback) OnCancelDraggingCallback(*card);
}

void DragHandler::OnBeginDragging(CardView& card, const PointerEvent& data) {
  if (IsDragging() || !_isInputEnable) return;
  _currentCard = &card;
  if (OnStartDraggingCallback) OnStartDraggingCallback(card, data);
}

void DragHandler::OnDragging(CardView& card, const PointerEvent& data) {
  if (_currentCard.Get() == &card && OnDraggingCallback) OnDraggingCallback(card, data);
}

void DragHandler::OnEndDragging(CardView& card, const PointerEvent& data) {
  if (_currentCard.Get() != &card) return;
  _currentCard = nullptr;
  if (OnEndDraggingCallback) OnEndDraggingCallback(card, data);
}

void TapHandler::Tap(const CardView& cardView) {
  if (!_isInputEnabled) return;
  _signalBus.Fire(CardTapSignal{cardView.CardId()});
  CancelLongTap();
}

Task<> TapHandler::StartLongTapAsync(Ref<CardView> cardView, const DragHandler* dragHandler) {
  // A tap leaves the old source cancelled, so a new press needs its own.
  _longTap = {};
  const bool isHeld = co_await WaitForLongTapThreshold(dragHandler, _longTap.Token());
  if (isHeld && _isInputEnabled && cardView) _signalBus.Fire(CardLongTapSignal{cardView->CardId()});
}

Task<bool> TapHandler::WaitForLongTapThreshold(const DragHandler* dragHandler, CancellationToken token) {
  // With frames of 0.1 s, the third wait brings `elapsed` to 0.3, past 0.25.
  for (float elapsed = 0; elapsed < LongTapThreshold; elapsed += Time().UnscaledDelta) {
    co_await RealDelay(LongTapPoll);
    if (!_isInputEnabled || dragHandler->IsDragging() || token.IsCancellationRequested()) co_return false;
  }
  co_return true;
}

void TapHandler::DisableInput() {
  _isInputEnabled = false;
  CancelLongTap();
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
