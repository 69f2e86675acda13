#pragma once

#include "rules/player_repositories.h"

namespace Zendra::Vantorra {

// Each of these refuses another player's record with a `ForbiddenException`.

void VerifyOwner(const PlayerCombatant& combatant, const Guid& playerId);

PlayerCombatant GetForPlayer(IPlayerCombatantRepository& repository, const Guid& combatantId, const Guid& playerId);
PlayerTeam GetForPlayer(IReadOnlyPlayerTeamRepository& repository, const Guid& teamId, const Guid& playerId);

}  // namespace Zendra::Vantorra
