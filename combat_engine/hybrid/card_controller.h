#pragma once

#include <boost/container/small_vector.hpp>

#include "combat_engine/hybrid/hand_controller.h"
#include "combat_engine/state/state_controller.h"

namespace Zendra::Vantorra::Combat::Hybrid {

/// Refills the current team's hand, each card from a deck that is prepared for that one draw.
class CardController : CurrentStateControllerBase {
 public:
  CardController(CombatState& state, HandController& handController, int ultimateChargeCapacity)
      : CurrentStateControllerBase(state),
        _handController(handController),
        _ultimateChargeCapacity(ultimateChargeCapacity) {}

  void StartTurn();

 private:
  using Deck = boost::container::small_vector<const AbilityState*, 16>;

  Deck PrepareDeck(bool beganEmpty) const;

  HandController& _handController;
  int _ultimateChargeCapacity;
};

}  // namespace Zendra::Vantorra::Combat::Hybrid
