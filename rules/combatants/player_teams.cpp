/*
 * Creates a new player's first team and lets players change the teams they own. Each call that
 * names a team goes through the owner check first, then edits a copy and saves it with Update. A
 * failed check therefore leaves the stored team as it was.
 */
#include "rules/combatants/player_teams.h"

#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "commons/collections/lists.h"
#include "rules/combatants/ownership.h"

namespace Zendra::Vantorra {

PlayerTeam DefaultPlayerTeamFactory::Create(const Guid& playerId) const {
  const auto characters = _characters.GetRange(_configHandler.Get<PlayerTeamConfig>().DefaultCharacterIds);
  // Checked before any hero is made, so that no team without a leader is created.
  if (characters.empty()) throw InvalidOperationException("No characters are configured for a new player's team.");
  return _teams.CreateDefaultTeam(playerId, _combatantFactory.CreateRange(playerId, characters));
}

std::vector<Shared<PlayerTeam>> PlayerTeamHandler::GetAll(const Guid& playerId) const {
  return _teams.GetByCriteria({playerId});
}

PlayerTeam PlayerTeamHandler::Get(const Guid& id, const Guid& playerId) const {
  return GetForPlayer(_teams, id, playerId);
}

std::vector<PlayerCombatant> PlayerTeamHandler::GetCombatants(const Guid& id, const Guid& playerId) const {
  // The inner Get is there for its owner check; the combatants are fetched only once it has
  // passed.
  return _teams.GetCombatants(Get(id, playerId).Id);
}

PlayerTeam PlayerTeamHandler::SetCombatants(const Guid& teamId, const Guid& playerId,
                                            const std::vector<Guid>& combatantIds) const {
  PlayerTeam team = Get(teamId, playerId);
  std::unordered_set<Guid> seen;
  // `insert` reports true only for an id's first appearance, so {A, A, B} is fetched as {A, B}.
  const auto heroes = _combatants.GetRange(Where(combatantIds, [&](const Guid& id) { return seen.insert(id).second; }));
  // Counts the heroes found, not the ids passed in, so five ids with one repeated can still be
  // valid.
  if (heroes.empty() || heroes.size() > PlayerTeam::MaxSize) {
    throw ArgumentOutOfRangeException("combatantIds",
                                      "A team must contain a minimum of 1 and a maximum of 4 combatants.");
  }
  // Owning the team is not enough: without this a player could field someone else's hero.
  for (const auto& hero : heroes) VerifyOwner(*hero, playerId);
  team.CombatantIds = Select(heroes, &PlayerCombatant::Id);
  return _teams.Update(team);
}

PlayerTeam PlayerTeamHandler::SetLeader(const Guid& teamId, const Guid& playerId, const Guid& combatantId) const {
  PlayerTeam team = Get(teamId, playerId);
  // Without this test an id from outside the team would leave the order unchanged and the call
  // would seem to succeed.
  if (!Contains(team.CombatantIds, combatantId)) {
    throw ArgumentException(fmt::format("{} is not a part of team with id {}", combatantId, teamId), "combatantId");
  }
  // Moves the leader to the front and keeps the others in order: choosing C in {A, B, C} gives {C,
  // A, B}.
  std::ranges::stable_partition(team.CombatantIds, [&](const Guid& id) { return id == combatantId; });
  return _teams.Update(team);
}

}  // namespace Zendra::Vantorra
