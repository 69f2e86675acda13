#pragma once

#include "combat_engine/hybrid/deck_preparers.h"
#include "combat_engine/hybrid/hand_controller.h"
#include "combat_engine/state/state_controller.h"

namespace Zendra::Vantorra::Combat::Hybrid {

/// Refills the current team's hand, each card from a deck that is prepared for that one draw.
class CardController : CurrentStateControllerBase {
 public:
  CardController(CombatState& state, HandController& handController, int ultimateChargeCapacity);

  void StartTurn();

 private:
  HandController& _handController;
  CompositeDeckPreparer _defaultPreparer;
  CompositeDeckPreparer _emptyHandPreparer;
};

}  // namespace Zendra::Vantorra::Combat::Hybrid
