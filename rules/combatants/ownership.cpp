/*
 * Loads a player's record and compares its owner with the caller before handing it out. The result
 * is a copy, so changes to it must be saved through a repository.
 */
#include "rules/combatants/ownership.h"

#include <fmt/format.h>

namespace Zendra::Vantorra {

void VerifyOwner(const PlayerCombatant& combatant, const Guid& playerId) {
  if (combatant.PlayerId != playerId) {
    throw ForbiddenException(
        fmt::format("Player with id {} does not own the combatant with id {}.", playerId, combatant.Id));
  }
}

PlayerCombatant GetForPlayer(IPlayerCombatantRepository& repository, const Guid& combatantId, const Guid& playerId) {
  const auto combatant = GetNonNull(repository, combatantId);
  VerifyOwner(*combatant, playerId);
  return *combatant;
}

PlayerTeam GetForPlayer(IReadOnlyPlayerTeamRepository& repository, const Guid& teamId, const Guid& playerId) {
  const auto team = GetNonNull(repository, teamId);
  // Checked after loading, because the owner is known only from the record itself.
  if (team->PlayerId != playerId) {
    throw ForbiddenException(fmt::format("Player with id {} does not own the team with id {}.", playerId, teamId));
  }
  return *team;
}

}  // namespace Zendra::Vantorra
