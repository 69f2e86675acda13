/*
 * Registers the concrete blueprints of both kinds of battle, and resolves the character ids that
 * they hold to combatants of the running battle.
 */
#include "tutorial/battles/director_blueprints.h"

#include "commons/collections/lists.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::Tutorial {

// Only the final types are registered; the bases that they share are not.
REGISTER_TYPE(FtueHybridCombatInitializedDirectorBlueprint);
REGISTER_TYPE(FtueHybridWaveStartedDirectorBlueprint);
REGISTER_TYPE(FtueHybridTurnStartedDirectorBlueprint);
REGISTER_TYPE(FtueHybridAbilityExecutionDirectorBlueprint);
REGISTER_TYPE(FtueHybridCombatEndedDirectorBlueprint);
REGISTER_TYPE(FtueClassicCombatInitializedDirectorBlueprint);
REGISTER_TYPE(FtueClassicWaveStartedDirectorBlueprint);
REGISTER_TYPE(FtueClassicTurnStartedDirectorBlueprint);
REGISTER_TYPE(FtueClassicAbilityExecutionDirectorBlueprint);
REGISTER_TYPE(FtueClassicCombatEndedDirectorBlueprint);

// Goes through the shortest decimal that gives back the same float, so 0.1f becomes 0.1 and not
// 0.100000001.
FixedPoint ToFixedPoint(float value) { return FixedPoint::Parse(fmt::format("{}", value)); }

CombatantState& FtueAbilityExecutionDirectorBlueprint::GetCurrentCombatant(const CombatantList& all) const {
  return GetByCharacter(all, CurrentCharacterGuid);
}

CombatantState& FtueAbilityExecutionDirectorBlueprint::GetSelectedCombatant(const CombatantList& all) const {
  return GetByCharacter(all, SelectedCharacterGuid);
}

// The result keeps the order of `all`, not that of the blueprint. Ids without a combatant are
// dropped silently, and several combatants of one character are all included.
CombatantList FtueAbilityExecutionDirectorBlueprint::GetTargetCombatants(const CombatantList& all) const {
  return Where(all, [&](const auto* combatant) { return Contains(TargetCharacterGuid, combatant->Character().Id); });
}

CombatantState* FindByCharacter(const CombatantList& combatants, const Guid& characterId) {
  // The list holds pointers, so `found` points to a pointer and is null when nothing matches.
  const auto* found = FindFirst(combatants, [&](const auto* state) { return state->Character().Id == characterId; });
  return found ? *found : nullptr;
}

// Takes a NamedId, where the search needs only the Guid, so that the error can name the character.
CombatantState& GetByCharacter(const CombatantList& combatants, const NamedId& characterId) {
  CombatantState* found = FindByCharacter(combatants, characterId);
  if (!found) throw Exception("Combatant with Guid " + characterId.Name + " was not found");
  return *found;
}

}  // namespace Zendra::Vantorra::Game::Tutorial
