/*
 * Takes the first team in the gateway's answer as the player's team and returns its id.
 */
#include "screens/preparation/first_team.h"

#include "commons/errors.h"
#include "services/gateway/api_gateway_client.h"
#include "services/gateway/player_clients.h"

namespace Zendra::Vantorra::Game::Screens {

Guid FetchFirstTeamId(ApiGatewayClient& gateway) {
  const auto teams = gateway.PlayerTeamClient().Get();
  // Calling front() on an empty vector is undefined, so an empty answer throws instead.
  if (teams.empty()) throw InvalidOperationException("The player has no team.");
  return teams.front().Id;
}

}  // namespace Zendra::Vantorra::Game::Screens
