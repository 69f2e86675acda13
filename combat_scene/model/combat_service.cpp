#include "combat_scene/model/combat_service.h"

#include <utility>

#include "combat_engine/hybrid/card_state.h"
#include "commons/collections/lists.h"
#include "commons/guards.h"

namespace Zendra::Vantorra::Game::Core::Combats {

void CombatService::SetWhenAllEnemiesAreDefeated(bool isDefeated) {
  _model.AllEnemiesDefeated(_model.IsAllEnemiesDefeated, isDefeated);
  _model.IsAllEnemiesDefeated = isDefeated;
}

void CombatService::AddCard(const Hybrid::CardEventArgs& args) {
  _model.Deck.push_back(args.Card);
  _model.OnCardAdd({}, args);
}

void CombatService::RemoveCard(const Hybrid::CardLostEventArgs& args) {
  RemoveFirst(_model.Deck, args.Card);
  _model.OnCardRemove({}, args);
}

void CombatService::MergeCard(const Hybrid::CardMergeEventArgs& args) {
  for (const Hybrid::Card& lost : args.LostCards) RemoveFirst(_model.Deck, lost);
  _model.Deck.push_back(args.NewCard);
  _model.OnCardMerge({}, args);
}

void CombatService::UltimateMeterChanged(const Hybrid::UltimateMeterEventArgs& args) {
  _model.OnUltimateMeterChanged({}, args);
}

void CombatService::StartTurn(CombatantType type) {
  const CombatantType previous = std::exchange(_model.CurrentCombatantType, type);
  _model.OnTurnStarted(previous, type);
}

// The engine counts a turn's moves before the effects tick, so a hero whom one of them kills still brings a move to
// this turn. The living heroes would be one too few; before the first move, the moves left are the turn's count.
void CombatService::SetMovesCounter(const CombatState& state) {
  SetMovesCounter(Hybrid::GetMoves(Deref(state.CurrentTurnOrder().CurrentTeam(), "The current team")));
}

void CombatService::SetMovesCounter(int maxMoves) {
  _model.MaxMoves = maxMoves;
  _model.OnMaxMovesChanged(maxMoves, maxMoves);
}

void CombatService::Terminate() {
  _model.Deck.clear();
  _cardRule = nullptr;
  _moveRule = nullptr;
}

bool IsPlayerTurn(const TurnOrderState& turnOrder) {
  const TeamState* team = turnOrder.CurrentTeam();
  return team && !team->Combatants().empty() && IsPlayer(*team->Combatants().front());
}

CombatantList GetAlivePlayerHeroes(CombatantSpan combatants) { return GetAllAlive(combatants); }

}  // namespace Zendra::Vantorra::Game::Core::Combats
