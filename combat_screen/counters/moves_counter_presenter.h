#pragma once

#include "combat_scene/model/namespaces.h"
#include "commons/event.h"
#include "rules/combatants/combatant.h"

namespace Zendra::Vantorra::Game {
class IMessengerService;
}

namespace Zendra::Vantorra::Game::Core::Combats {

class CombatService;

class IMovesCounterContainerView {
 public:
  virtual ~IMovesCounterContainerView() = default;

  virtual void Hide() = 0;
  virtual void SetMovesCounter(int maxMoves) = 0;
  virtual void SetEnemyTurn() = 0;
  virtual void SetPlayerTurn() = 0;
  /// Both take the number of moves that this turn has seen before.
  virtual void SelectedCard(int movesUsed) = 0;
  virtual void SwitchedCard(int movesUsed) = 0;
};

class IMovesCounterPresenter {
 public:
  virtual ~IMovesCounterPresenter() = default;

  virtual void Initialize(IMovesCounterContainerView& view) = 0;
  virtual void SkipTurn() = 0;
  virtual void OnDestroy() = 0;
};

/// Counts the moves of the player's turn: a card that is played or moved uses one.
class MovesCounterPresenter final : public IMovesCounterPresenter {
 public:
  MovesCounterPresenter(CombatService& combatService, IMessengerService& messengerService)
      : _combatService(combatService), _messengerService(messengerService) {}

  void Initialize(IMovesCounterContainerView& view) override;
  void SkipTurn() override;
  void OnDestroy() override { _subscriptions.Clear(); }

 private:
  void NewTurnStarted(CombatantType side);

  CombatService& _combatService;
  IMessengerService& _messengerService;
  IMovesCounterContainerView* _view = nullptr;
  int _currentMove = 0;
  Subscriptions _subscriptions;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
