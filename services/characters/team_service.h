#pragma once

#include <memory>
#include <vector>

#include "platform/tasks/task.h"
#include "services/characters/character_model.h"

namespace Zendra::Vantorra::Game {

class ApiGatewayClient;
class ICharacterService;

/// One of the player's teams, with the models of its members.
class TeamModel {
 public:
  TeamModel(PlayerTeam team, const ICharacterService& characterService);

  const PlayerTeam& Team() const { return _team; }
  void SetTeam(PlayerTeam team);
  /// In team order. A slot is null when no cached hero has its combatant; see `WithoutAbsent`.
  const CharacterModels& Characters() const { return _characters; }

  ValueChangedCallback<PlayerTeam> TeamChanged;
  ValueChangedCallback<CharacterModels> CharactersChanged;

 private:
  const ICharacterService& _characterService;
  PlayerTeam _team;
  CharacterModels _characters;
};

/// The player's teams. Changes block on the server, and leave the model as it was when they fail.
class TeamService {
 public:
  TeamService(ApiGatewayClient& gateway, const ICharacterService& characterService)
      : _gateway(gateway), _characterService(characterService) {}

  Task<> CacheAllAsync();
  /// Fetches a team that is not cached.
  std::shared_ptr<TeamModel> Get(const Guid& id);
  std::vector<std::shared_ptr<TeamModel>> GetAll() const { return _models.Values(); }
  /// The first team, which fights the battles; null when there is none.
  std::shared_ptr<TeamModel> GetPlayerTeam() const;
  CharacterModels GetCharacters(const TeamModel& model) const;

  void SetCharactersInTeam(TeamModel& model, const CharacterModels& characters);
  /// Gives the free places to the first unlocked heroes that are not in the team.
  void AutoFillTeam(TeamModel& model);

 private:
  ApiGatewayClient& _gateway;
  const ICharacterService& _characterService;
  Dictionary<Guid, std::shared_ptr<TeamModel>> _models;
};

}  // namespace Zendra::Vantorra::Game
