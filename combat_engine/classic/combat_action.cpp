/*
 * Compares and hashes classic actions and reads their log. Equality and hash both pass the
 * selection through `NonNull`; they must keep doing so together, since equal actions need equal
 * hashes.
 */
#include "combat_engine/classic/combat_action.h"

#include "combat_engine/combat_manager.h"
#include "commons/collections/lists.h"
#include "commons/hashing.h"

namespace Zendra::Vantorra::Combat::Classic {

bool CombatAction::operator==(const CombatAction& other) const {
  return AbilityId == other.AbilityId && NonNull(SelectedCombatantIds) == NonNull(other.SelectedCombatantIds);
}

int CombatAction::GetHashCode() const {
  return HashCodeGenerator::Hash(AbilityId).AndEach(NonNull(SelectedCombatantIds)).GetHashCode();
}

const std::vector<CombatAction>& GetCombatActions(const CombatState& state) { return GetActions<CombatAction>(state); }

}  // namespace Zendra::Vantorra::Combat::Classic
