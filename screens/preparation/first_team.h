#pragma once

#include "commons/guid.h"
#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {
class ApiGatewayClient;
}

namespace Zendra::Vantorra::Game::Screens {

/// Asks the server for the team that fights the player's battles, and blocks for the answer.
Guid FetchFirstTeamId(ApiGatewayClient& gateway);

}  // namespace Zendra::Vantorra::Game::Screens
