#pragma once

#include <vector>

#include "combat_engine/hybrid/card_state.h"
#include "combat_engine/hybrid/combat_manager.h"
#include "combat_engine/hybrid/config.h"
#include "combat_engine/state/state_controller.h"

namespace Zendra::Vantorra::Combat::Hybrid {

/// Changes the current team's hand, merges equal neighbours after every change, and reports both.
class HandController : CurrentStateControllerBase {
 public:
  HandController(CombatState& state, HandSizeCalculator handSizeCalculator)
      : CurrentStateControllerBase(state), _manager(GetManager(state)), _handSizeCalculator(handSizeCalculator) {}

  int GetCurrentCardCount() const { return static_cast<int>(Cards().size()); }
  int GetHandSize() const { return _handSizeCalculator.Calculate(CurrentTeam().Combatants()); }
  bool IsFull() const { return GetCurrentCardCount() >= GetHandSize(); }

  /// Dealing an ultimate empties its owner's meter.
  void AddCard(const Card& card);
  void RemoveCardsOfTheDead();

  /// Fails when the card is not in the hand.
  const Card& GetCardToPlay(const Guid& cardId) const;
  Card PlayCard(const Guid& cardId);

  /// `position` counts in the hand without the card.
  void VerifyMove(const Guid& cardId, int position) const;
  void MoveCard(const Guid& cardId, int position);

 private:
  std::vector<Card>& Cards() const { return GetCards(CurrentTeam()); }
  Card TakeOut(const Card& card);
  void CheckForMerges();

  CombatManager& _manager;
  HandSizeCalculator _handSizeCalculator;
};

}  // namespace Zendra::Vantorra::Combat::Hybrid
