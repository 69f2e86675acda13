#pragma once

#include <functional>
#include <vector>

#include "combat_engine/hybrid/card.h"
#include "combat_engine/state/combat_state.h"
#include "combat_scene/model/namespaces.h"
#include "foundation/core/value_changed_callback.h"
#include "services/characters/character_model.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// The card battle as its screen sees it. The card and ability callbacks have no previous value: it is a default one.
struct CombatModel {
  bool CanPlayCard = false;
  bool IsAllEnemiesDefeated = false;
  /// The player's hand, in the order in which the cards came.
  std::vector<Hybrid::Card> Deck;
  CombatantType CurrentCombatantType = CombatantType::Player;
  int MaxMoves = 0;
  CharacterModels CurrentCombatants;

  ValueChangedCallback<Hybrid::CardEventArgs> OnCardAdd;
  ValueChangedCallback<Hybrid::CardLostEventArgs> OnCardRemove;
  ValueChangedCallback<Hybrid::CardMergeEventArgs> OnCardMerge;
  ValueChangedCallback<Hybrid::UltimateMeterEventArgs> OnUltimateMeterChanged;
  ValueChangedCallback<CombatantType> OnTurnStarted;
  ValueChangedCallback<int> OnMaxMovesChanged;
  ValueChangedCallback<Guid> OnAbilityEnabled;
  ValueChangedCallback<Guid> OnAbilityDisabled;
  /// Raised at every report, changed or not, and before the flag is stored.
  ValueChangedCallback<bool> AllEnemiesDefeated;
};

/// How the card battle tells its screen what the hand holds and what the player may do. It outlives the battles.
class CombatService {
 public:
  using CardRule = std::function<bool(const Guid& cardId)>;
  using MoveRule = std::function<bool(const Guid& cardId, int position)>;

  Combats::CombatModel& CombatModel() { return _model; }

  void SetWhenCardsCanBePlayed(bool canPlay) { _model.CanPlayCard = canPlay; }
  bool CanHaveUserInteraction() const { return _model.CanPlayCard; }
  void SetWhenAllEnemiesAreDefeated(bool isDefeated);
  bool AreEnemiesDefeated() const { return _model.IsAllEnemiesDefeated; }
  void SetCurrentCombatants(CharacterModels combatants) { _model.CurrentCombatants = std::move(combatants); }
  const CharacterModels& GetCurrentCombatants() const { return _model.CurrentCombatants; }

  /// Whether the engine would accept the card; ask only while `CanHaveUserInteraction`. Without a rule every card is
  /// allowed.
  bool IsCardPlayable(const Guid& cardId) const { return !_cardRule || _cardRule(cardId); }
  void SetCardRule(CardRule rule) { _cardRule = std::move(rule); }
  /// Only a scripted battle forbids moves.
  bool IsCardMovable(const Guid& cardId, int position) const { return !_moveRule || _moveRule(cardId, position); }
  void SetMoveRule(MoveRule rule) { _moveRule = std::move(rule); }

  void AddCard(const Hybrid::CardEventArgs& args);
  void RemoveCard(const Hybrid::CardLostEventArgs& args);
  void MergeCard(const Hybrid::CardMergeEventArgs& args);
  void UltimateMeterChanged(const Hybrid::UltimateMeterEventArgs& args);
  void StartTurn(CombatantType type);
  /// The moves of the current team's turn; before its first move.
  void SetMovesCounter(const CombatState& state);
  void SetMovesCounter(int maxMoves);

  /// Empties the hand and drops the rules.
  void Terminate();

 private:
  Combats::CombatModel _model;
  CardRule _cardRule;
  MoveRule _moveRule;
};

/// False from a wave's start until its first turn, when no team is current.
bool IsPlayerTurn(const TurnOrderState& turnOrder);
CombatantList GetAlivePlayerHeroes(CombatantSpan combatants);

}  // namespace Zendra::Vantorra::Game::Core::Combats
