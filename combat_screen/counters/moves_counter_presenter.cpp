/*
 * Translates turns and card messages into calls on the moves counter's view. The count belongs to
 * the player's turn and starts again from 0 with each one.
 */
#include "combat_screen/counters/moves_counter_presenter.h"

#include "combat_scene/model/combat_messages.h"
#include "combat_scene/model/combat_service.h"
#include "foundation/messaging/messenger_service.h"

namespace Zendra::Vantorra::Game::Core::Combats {

void MovesCounterPresenter::Initialize(IMovesCounterContainerView& view) {
  // Only borrowed: the view has to live until OnDestroy() clears the subscriptions that use it.
  _view = &view;
  CombatModel& model = _combatService.CombatModel();
  _subscriptions += model.OnTurnStarted.Subscribe([this](CombatantType, CombatantType side) { NewTurnStarted(side); });
  _subscriptions += model.OnMaxMovesChanged.Subscribe([this](int, int maxMoves) { _view->SetMovesCounter(maxMoves); });
  _subscriptions += model.AllEnemiesDefeated.Subscribe([this](bool, bool areDefeated) {
    if (areDefeated) _view->Hide();
  });
  _subscriptions += _messengerService.Subscribe<AbilityCardUseMessage>([this](const AbilityCardUseMessage& message) {
    // An empty id is a skipped turn, which uses no move. The view gets the count from before the
    // increment: 0 for the first move, 1 for the second.
    if (!message.CardId.IsEmpty()) _view->SelectedCard(_currentMove++);
  });
  _subscriptions +=
      _messengerService.Subscribe<AbilityCardMoveMessage>([this](auto&) { _view->SwitchedCard(_currentMove++); });
}

void MovesCounterPresenter::SkipTurn() {
  // Travels as a card use with an empty id, which the handler above leaves uncounted.
  if (_combatService.CanHaveUserInteraction()) _messengerService.Publish(AbilityCardUseMessage(Guid()));
}

void MovesCounterPresenter::NewTurnStarted(CombatantType side) {
  if (side == CombatantType::Npc) return _view->SetEnemyTurn();
  _currentMove = 0;
  _view->SetPlayerTurn();
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
