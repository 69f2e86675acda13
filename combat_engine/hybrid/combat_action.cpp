/*
 * Compares and hashes actions by card, position and selection. Both methods put the selection
 * through NonNull, so two actions that compare equal for a missing and an empty list also get the
 * same hash.
 */
#include "combat_engine/hybrid/combat_action.h"

#include "combat_engine/combat_manager.h"
#include "commons/collections/lists.h"
#include "commons/hashing.h"

namespace Zendra::Vantorra::Combat::Hybrid {

bool CombatAction::operator==(const CombatAction& other) const {
  return CardId == other.CardId && Position == other.Position &&
         NonNull(SelectedCombatantIds) == NonNull(other.SelectedCombatantIds);
}

int CombatAction::GetHashCode() const {
  return HashCodeGenerator::Hash(CardId).And(Position).AndEach(NonNull(SelectedCombatantIds)).GetHashCode();
}

const std::vector<CombatAction>& GetCombatActions(const CombatState& state) { return GetActions<CombatAction>(state); }

}  // namespace Zendra::Vantorra::Combat::Hybrid
