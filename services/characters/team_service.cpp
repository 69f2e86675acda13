/*
 * Keeps models of the player's teams and joins each to the cached heroes. A change goes to the
 * server first, and the team it answers with passes through TeamModel::SetTeam, which works out
 * the members again and tells the listeners. AutoFillTeam saves through SetCharactersInTeam, so
 * both take that path.
 */
#include "services/characters/team_service.h"

#include "services/characters/character_service.h"
#include "services/gateway/api_gateway_client.h"

namespace Zendra::Vantorra::Game {

namespace {

// Slots keep the order of the ids and null ones stay, so positions match CombatantIds.
CharacterModels MembersOf(const PlayerTeam& team, const ICharacterService& characterService) {
  return Select(team.CombatantIds, [&](const Guid& id) { return characterService.GetByCombatantId(id); });
}

}  // namespace

TeamModel::TeamModel(PlayerTeam team, const ICharacterService& characterService) : _characterService(characterService) {
  SetTeam(std::move(team));
}

void TeamModel::SetTeam(const PlayerTeam team) {
  // The old team is kept for TeamChanged, which comes last so that its listeners already find the
  // new members.
  const PlayerTeam previous = std::exchange(_team, team);
  Assign(_characters, MembersOf(team, _characterService), CharactersChanged);
  TeamChanged(previous, team);
}

Task<> TeamService::CacheAllAsync() {
  const auto teams = co_await RunOnWorker([this] { return _gateway.PlayerTeamClient().Get(); });
  Dictionary<Guid, std::shared_ptr<TeamModel>> models;
  for (const PlayerTeam& team : teams) models.Add(team.Id, std::make_shared<TeamModel>(team, _characterService));
  // Swapped in only once the fetch and all the models have succeeded; until then the old cache
  // serves.
  _models = std::move(models);
}

std::shared_ptr<TeamModel> TeamService::Get(const Guid& id) {
  if (const auto* model = _models.Find(id)) return *model;
  return _models.Add(id, std::make_shared<TeamModel>(*GetNonNull(_gateway.PlayerTeamClient(), id), _characterService));
}

std::shared_ptr<TeamModel> TeamService::GetPlayerTeam() const {
  return _models.empty() ? nullptr : _models.begin()->second;
}

CharacterModels TeamService::GetCharacters(const TeamModel& model) const {
  return MembersOf(model.Team(), _characterService);
}

void TeamService::SetCharactersInTeam(TeamModel& model, const CharacterModels& characters) {
  const auto ids = Select(WithoutAbsent(characters), [](const auto& hero) { return hero->Owned().Id; });
  model.SetTeam(_gateway.PlayerTeamClient().SetCombatants(model.Team().Id, ids));
}

void TeamService::AutoFillTeam(TeamModel& model) {
  CharacterModels team = WithoutAbsent(model.Characters());
  const std::size_t sizeBefore = team.size();
  for (const auto& hero : _characterService.GetAll()) {
    if (team.size() < PlayerTeam::MaxSize && hero->IsUnlocked() && !Contains(team, hero)) team.push_back(hero);
  }
  // The list can only have grown since it was measured, so comparing sizes is enough to spare the
  // server a call when nobody was added.
  if (team.size() > sizeBefore) SetCharactersInTeam(model, team);
}

}  // namespace Zendra::Vantorra::Game
