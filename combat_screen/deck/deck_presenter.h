#pragma once

#include <array>
#include <optional>
#include <vector>

#include "combat_engine/hybrid/card.h"
#include "combat_scene/model/namespaces.h"
#include "commons/event.h"
#include "rules/combatants/combatant.h"

namespace Zendra::Vantorra::Platform {
class SignalBus;
}

namespace Zendra::Vantorra::Game {
class IMessengerService;
}

namespace Zendra::Vantorra::Game::Core::Combats {

class CardInfoView;
class CardView;
class CombatService;
struct HybridWaveEndedSignal;
struct WaveStartedSignal;

enum class CardState { Selected, Unselected, Disabled };

/// Where a dragged card was dropped.
struct CardPosition {
  Guid Id;
  int Position = 0;
};

class IDeckView {
 public:
  virtual ~IDeckView() = default;

  virtual CardInfoView& CardInfo() const = 0;
  virtual void SelectCard(const Hybrid::Card& card) = 0;
  virtual void AddCard(const Hybrid::Card& card) = 0;
  /// Without a reason, the card leaves the row at once and stays where it is.
  virtual void RemoveCard(const Hybrid::Card& card, std::optional<Hybrid::CardLostReason> reason) = 0;
  virtual void UnselectCards() = 0;
  virtual void MoveDeckDown(bool isInputAvailable) = 0;
  virtual void MoveDeckUp() = 0;
  virtual void MergeCards(const std::array<Hybrid::Card, 2>& lostCards, const Hybrid::Card& newCard) = 0;
  virtual void ResetAnimationQueue() = 0;
  virtual void SetInput(bool enable) = 0;
  /// Until the deck next comes up.
  virtual void ForceDisableInput() = 0;
  virtual void DisableCard(const Hybrid::Card& card, bool playAnimation) = 0;
  virtual void EnableCard(const Hybrid::Card& card, bool playAnimation) = 0;
  virtual std::vector<Guid>& ListAbilitiesDisabled() = 0;
};

class IDeckPresenter {
 public:
  virtual ~IDeckPresenter() = default;

  virtual void Initialize(IDeckView& deckView) = 0;
  virtual void OnDestroy() = 0;
  /// Whether `MoveCards` would pass a move on to the battle. Only then may the view take the new order.
  virtual bool CanMoveCards(const CardPosition& cardPosition) const = 0;
  virtual void MoveCards(const CardPosition& cardPosition) = 0;
  virtual void UnselectAllCards() = 0;
  virtual void StartDragging(CardView& cardView) = 0;
};

/// Shows the battle's hand on the deck, and turns the player's gestures into the messages that play and move cards.
class DeckPresenter final : public IDeckPresenter {
 public:
  DeckPresenter(CombatService& combatService, IMessengerService& messengerService, SignalBus& signalBus)
      : _combatService(combatService), _messengerService(messengerService), _signalBus(signalBus) {}

  void Initialize(IDeckView& deckView) override;
  void OnDestroy() override { _subscriptions.Clear(); }
  bool CanMoveCards(const CardPosition& cardPosition) const override;
  void MoveCards(const CardPosition& cardPosition) override;
  void UnselectAllCards() override;
  void StartDragging(CardView& cardView) override;

 private:
  struct Entry {
    Hybrid::Card Card;
    CardState State = CardState::Unselected;
  };

  void FollowModel();
  void FollowSignals();

  void AddCard(const Hybrid::Card& card);
  void RemoveCard(const Hybrid::CardLostEventArgs& args);
  void MergeCard(const Hybrid::CardMergeEventArgs& args);
  void TurnStarted(CombatantType side);
  void OnAbilityDisabled(const Guid& abilityId);
  void OnAbilityEnabled(const Guid& abilityId);
  void OnWaveStarted(const WaveStartedSignal& signal);
  void WaveEndSignal(const HybridWaveEndedSignal& signal);
  void OnTapCard(const Guid& cardId);
  void OnLongTapCard(const Guid& cardId);

  void PlayCard(const Guid& cardId);
  bool IsOpenForMoves() const;
  /// Whether a card may be played or moved now; when no enemy is left, it also lowers the deck.
  bool LowerDeckIfWonElseIsOpen();
  /// Null, with a warning, for an unknown card.
  Entry* GetCardStateById(const Guid& cardId);
  void Forget(const Hybrid::Card& card);

  CombatService& _combatService;
  IMessengerService& _messengerService;
  SignalBus& _signalBus;
  IDeckView* _deckView = nullptr;
  std::vector<Entry> _cardStates;
  Subscriptions _subscriptions;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
