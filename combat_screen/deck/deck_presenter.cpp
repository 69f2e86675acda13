/*
 * Mirrors the battle's hand in a list of card states and passes its changes on to the deck view.
 * Model events and signals enter through the subscriptions made in Initialize; the player's
 * gestures end in a change of selection or in a published message. The battle, not this class,
 * decides what is in the hand: a played card keeps its entry here until the model reports it lost.
 */
#include "combat_screen/deck/deck_presenter.h"

#include "combat_engine/state/combat_state.h"
#include "combat_scene/model/combat_messages.h"
#include "combat_scene/model/combat_service.h"
#include "combat_scene/model/combat_signals.h"
#include "combat_screen/cards/card_view.h"
#include "combat_screen/deck/card_info_view.h"
#include "foundation/core/log.h"
#include "foundation/messaging/messenger_service.h"
#include "platform/container/signal_bus.h"

namespace Zendra::Vantorra::Game::Core::Combats {

void DeckPresenter::Initialize(IDeckView& deckView) {
  _deckView = &deckView;
  _deckView->SetInput(false);
  _deckView->ResetAnimationQueue();
  _cardStates.clear();
  // Subscriptions come last, so that events meet a view and a list already reset. They pile up
  // rather than replace each other, so call OnDestroy before initializing again.
  FollowModel();
  FollowSignals();
}

void DeckPresenter::FollowModel() {
  CombatModel& model = _combatService.CombatModel();
  _subscriptions += model.OnCardAdd.Subscribe([this](auto&, auto& args) { AddCard(args.Card); });
  _subscriptions += model.OnCardRemove.Subscribe([this](auto&, auto& args) { RemoveCard(args); });
  _subscriptions += model.OnCardMerge.Subscribe([this](auto&, auto& args) { MergeCard(args); });
  _subscriptions += model.OnTurnStarted.Subscribe([this](auto&, auto& side) { TurnStarted(side); });
  _subscriptions += model.OnAbilityDisabled.Subscribe([this](auto&, auto& abilityId) { OnAbilityDisabled(abilityId); });
  _subscriptions += model.OnAbilityEnabled.Subscribe([this](auto&, auto& abilityId) { OnAbilityEnabled(abilityId); });
}

void DeckPresenter::FollowSignals() {
  _subscriptions += _signalBus.Subscribe<CardTapSignal>([this](auto& signal) { OnTapCard(signal.CardId); });
  _subscriptions += _signalBus.Subscribe<CardLongTapSignal>([this](auto& signal) { OnLongTapCard(signal.CardId); });
  _subscriptions += _signalBus.Subscribe<WaveStartedSignal>([this](auto& signal) { OnWaveStarted(signal); });
  _subscriptions += _signalBus.Subscribe<HybridWaveEndedSignal>([this](auto& signal) { WaveEndSignal(signal); });
}

void DeckPresenter::AddCard(const Hybrid::Card& card) {
  _cardStates.push_back({card});
  _deckView->AddCard(card);
}

void DeckPresenter::RemoveCard(const Hybrid::CardLostEventArgs& args) {
  Forget(args.Card);
  _deckView->RemoveCard(args.Card, args.Reason);
}

void DeckPresenter::MergeCard(const Hybrid::CardMergeEventArgs& args) {
  _deckView->MergeCards(args.LostCards, args.NewCard);
  for (const Hybrid::Card& lost : args.LostCards) Forget(lost);
  // The merged card starts unselected, whatever the state of the two it replaces.
  _cardStates.push_back({args.NewCard});
}

void DeckPresenter::TurnStarted(CombatantType side) {
  UnselectAllCards();
  side == CombatantType::Npc ? _deckView->MoveDeckDown(true) : _deckView->MoveDeckUp();
}

void DeckPresenter::OnAbilityDisabled(const Guid& abilityId) {
  // The list is the view's own, edited in place; an ability already in it is left alone, so its
  // cards aren't disabled twice.
  std::vector<Guid>& disabled = _deckView->ListAbilitiesDisabled();
  if (std::ranges::count(disabled, abilityId) > 0) return;
  disabled.push_back(abilityId);
  for (const Entry& entry : _cardStates) {
    if (entry.Card.Ability->Id == abilityId) _deckView->DisableCard(entry.Card, true);
  }
}

void DeckPresenter::OnAbilityEnabled(const Guid& abilityId) {
  // Nothing erased means the ability wasn't disabled, so no card needs enabling.
  if (std::erase(_deckView->ListAbilitiesDisabled(), abilityId) == 0) return;
  for (const Entry& entry : _cardStates) {
    if (entry.Card.Ability->Id == abilityId) _deckView->EnableCard(entry.Card, true);
  }
}

void DeckPresenter::OnWaveStarted(const WaveStartedSignal& signal) {
  UnselectAllCards();
  _deckView->MoveDeckDown(true);
  if (!signal.IsFirstWave) _deckView->SetInput(false);
}

void DeckPresenter::WaveEndSignal(const HybridWaveEndedSignal& signal) {
  // A wave that ends outside the player's turn leaves the input as it is.
  if (!IsPlayerTurn(signal.CombatEventArgs.Combat->CurrentTurnOrder())) return;
  _deckView->ForceDisableInput();
  _deckView->SetInput(false);
}

void DeckPresenter::OnTapCard(const Guid& cardId) {
  Log::Instance().Info(fmt::format("Signal received {}", cardId));
  const Entry* entry = GetCardStateById(cardId);
  // A tap on a selected card only clears the selection; the next tap can play it. An unknown id
  // also ends in clearing.
  entry && entry->State == CardState::Unselected ? PlayCard(cardId) : UnselectAllCards();
}

void DeckPresenter::OnLongTapCard(const Guid& cardId) {
  Entry* entry = GetCardStateById(cardId);
  if (!entry) return;
  entry->State = CardState::Selected;
  _deckView->SelectCard(entry->Card);
}

void DeckPresenter::PlayCard(const Guid& cardId) {
  // The deck check runs first, so a won deck is lowered even if the card itself isn't playable.
  if (!LowerDeckIfWonElseIsOpen() || !_combatService.IsCardPlayable(cardId)) return;
  _deckView->SetInput(false);
  _messengerService.Publish(AbilityCardUseMessage(cardId));
}

bool DeckPresenter::CanMoveCards(const CardPosition& cardPosition) const {
  return IsOpenForMoves() && _combatService.IsCardMovable(cardPosition.Id, cardPosition.Position);
}

bool DeckPresenter::IsOpenForMoves() const {
  return !_combatService.AreEnemiesDefeated() && _combatService.CanHaveUserInteraction();
}

void DeckPresenter::MoveCards(const CardPosition& cardPosition) {
  // CanMoveCards only asks and leaves the view alone, which is why lowering the deck takes a
  // separate call before it.
  if (!LowerDeckIfWonElseIsOpen() || !CanMoveCards(cardPosition)) return;
  UnselectAllCards();
  _messengerService.Publish(AbilityCardMoveMessage(cardPosition.Id, cardPosition.Position));
}

bool DeckPresenter::LowerDeckIfWonElseIsOpen() {
  // With no enemy left, the result below is false as well, so the gesture that lowers the deck
  // plays or moves no card.
  if (_combatService.AreEnemiesDefeated()) _deckView->MoveDeckDown(false);
  return IsOpenForMoves();
}

void DeckPresenter::UnselectAllCards() {
  _deckView->CardInfo().Hide();
  for (Entry& entry : _cardStates) entry.State = CardState::Unselected;
  _deckView->UnselectCards();
}

void DeckPresenter::StartDragging(CardView& cardView) {
  // Clearing comes first, so that the view unselects the card before its move begins.
  UnselectAllCards();
  cardView.MoveStarted();
}

// The pointer leads into _cardStates, so it holds only until a card is added, merged or lost.
DeckPresenter::Entry* DeckPresenter::GetCardStateById(const Guid& cardId) {
  for (Entry& entry : _cardStates) {
    if (entry.Card.Id == cardId) return &entry;
  }
  Log::Instance().Warning(fmt::format("No card with id {0} found in the cad state.", cardId));
  return nullptr;
}

void DeckPresenter::Forget(const Hybrid::Card& card) {
  // Compares whole cards, not just their ids; a card that isn't listed is ignored.
  std::erase_if(_cardStates, [&](const Entry& entry) { return entry.Card == card; });
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
