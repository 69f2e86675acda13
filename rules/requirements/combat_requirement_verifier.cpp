/*
 * Gathers broken rules from two sources, the dungeon's entry requirements and the unlock
 * requirement of its island, and reports them together. CombatRequirementVerifier loads dungeon,
 * player, team and island first and then joins both error lists before it raises anything, so
 * failures of one source do not hide those of the other.
 */
#include "rules/requirements/combat_requirement_verifier.h"

#include "commons/collections/lists.h"
#include "rules/combatants/ownership.h"
#include "rules/requirements/entry_rules.h"

namespace Zendra::Vantorra {

ValidationErrors DungeonRequirementsDispatcher::Verify(const Dungeon& dungeon, const PlayerTeam& team,
                                                       const PlayerProfile& player) const {
  const auto requirements = GetEntryRequirements(_entryRequirements, dungeon);
  // No requirements means no errors, and the team's heroes are not loaded.
  if (!requirements) return {};
  const auto heroes = Select(_combatants.GetRange(team.CombatantIds), [](const auto& hero) { return *hero; });
  return _validator.Verify(*requirements, heroes, player);
}

void CombatRequirementVerifier::Verify(const std::string& dungeonId, const Guid& playerTeamId,
                                       const Guid& playerId) const {
  const auto dungeon = GetNonNull(_dungeons, dungeonId);
  const auto player = GetNonNull(_profiles, playerId);
  const PlayerTeam team = GetForPlayer(_teams, playerTeamId, playerId);
  const auto island = GetNonNull(_islands, dungeon->IslandId);

  ValidationErrors errors = _dungeonRequirements.Verify(*dungeon, team, *player);
  // Two dungeon errors and one island error make a list of three, with the dungeon's first.
  for (const ValidationError& error : _unlockRequirements.Verify(island->Requirement, *player)) errors.push_back(error);
  ForbidIfAny(errors);
}

}  // namespace Zendra::Vantorra
