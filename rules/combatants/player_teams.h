#pragma once

#include <vector>

#include "rules/blueprint_repositories.h"
#include "rules/combatants/player_combatant_factory.h"
#include "rules/player_repositories.h"

namespace Zendra::Vantorra {

/// Gives a new player their first heroes and team.
class DefaultPlayerTeamFactory {
 public:
  DefaultPlayerTeamFactory(IPlayerTeamRepository& teams, IReadOnlyCharacterRepository& characters,
                           const PlayerCombatantFactory& combatantFactory, const IReadOnlyConfigHandler& configHandler)
      : _teams(teams), _characters(characters), _combatantFactory(combatantFactory), _configHandler(configHandler) {}

  PlayerTeam Create(const Guid& playerId) const;

 private:
  IPlayerTeamRepository& _teams;
  IReadOnlyCharacterRepository& _characters;
  const PlayerCombatantFactory& _combatantFactory;
  const IReadOnlyConfigHandler& _configHandler;
};

/// Lets a player read and change their own teams.
class PlayerTeamHandler {
 public:
  PlayerTeamHandler(IPlayerTeamRepository& teams, IPlayerCombatantRepository& combatants)
      : _teams(teams), _combatants(combatants) {}

  std::vector<Shared<PlayerTeam>> GetAll(const Guid& playerId) const;
  PlayerTeam Get(const Guid& id, const Guid& playerId) const;
  std::vector<PlayerCombatant> GetCombatants(const Guid& id, const Guid& playerId) const;

  /// Unknown and repeated ids are dropped; one to four heroes must remain.
  PlayerTeam SetCombatants(const Guid& teamId, const Guid& playerId, const std::vector<Guid>& combatantIds) const;
  PlayerTeam SetLeader(const Guid& teamId, const Guid& playerId, const Guid& combatantId) const;

 private:
  IPlayerTeamRepository& _teams;
  IPlayerCombatantRepository& _combatants;
};

}  // namespace Zendra::Vantorra
