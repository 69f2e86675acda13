#pragma once

#include <functional>

#include "combat_scene/model/namespaces.h"
#include "commons/guid.h"
#include "platform/core/ref.h"
#include "platform/input/pointer_target.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Platform {
class SignalBus;
}

namespace Zendra::Vantorra::Game::Core::Combats {

class CardView;

struct CardTapSignal {
  Guid CardId;
};

/// A press that is then released over the card is followed by a tap.
struct CardLongTapSignal {
  Guid CardId;
};

using CardDragCallback = std::function<void(CardView&, const PointerEvent&)>;

/// Lets one card be dragged at a time, and tells the deck.
class DragHandler {
 public:
  void BindCardView(CardView& cardView);
  bool IsDragging() const { return static_cast<bool>(_currentCard); }

  void EnableInput() { _isInputEnable = true; }
  /// Cancels the drag under way.
  void DisableInput();

  CardDragCallback OnStartDraggingCallback;
  CardDragCallback OnDraggingCallback;
  /// By the time of these two, the drag counts as ended.
  CardDragCallback OnEndDraggingCallback;
  std::function<void(CardView&)> OnCancelDraggingCallback;

 private:
  void OnBeginDragging(CardView& card, const PointerEvent& data);
  void OnDragging(CardView& card, const PointerEvent& data);
  void OnEndDragging(CardView& card, const PointerEvent& data);

  Ref<CardView> _currentCard;
  bool _isInputEnable = true;
};

/// Tells taps on a card from long ones, and fires their signals.
class TapHandler {
 public:
  static constexpr float LongTapThreshold = 0.25f;

  explicit TapHandler(SignalBus& signalBus) : _signalBus(signalBus) {}

  void Tap(const CardView& cardView);
  Task<> StartLongTapAsync(Ref<CardView> cardView, const DragHandler* dragHandler);
  void CancelLongTap() { _longTap.Cancel(); }

  void EnableInput() { _isInputEnabled = true; }
  void DisableInput();

 private:
  /// False when the press was cut short.
  Task<bool> WaitForLongTapThreshold(const DragHandler* dragHandler, CancellationToken token);

  SignalBus& _signalBus;
  bool _isInputEnabled = true;
  CancellationSource _longTap;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
