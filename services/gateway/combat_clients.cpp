/*
 * Starts and settles fights with the server, and builds the manager for hybrid ones. A fight's
 * context goes out through Start, and its result goes out through Resolve, which brings back the
 * loot. The classic and hybrid clients differ in their paths and in the type of action that a
 * result carries.
 */
#include "services/gateway/combat_clients.h"

#include "services/gateway/server_calls.h"

namespace Zendra::Vantorra::Game {

using namespace Combat;

CombatContext ClassicCombatClient::Start(const CombatContext& context) {
  return RequirePost<CombatContext>(_httpClient, "combat/classic/start", context);
}

LootResults ClassicCombatClient::Resolve(const CombatResult<Classic::CombatAction>& result) {
  return RequirePost<LootResults>(_httpClient, "combat/classic/resolve", result);
}

// Builds a controller factory from the config handler and leaves the rest to the other
// constructor.
HybridCombatClient::HybridCombatClient(IHttpClient& httpClient, const IReadOnlyConfigHandler& configHandler,
                                       CombatStateFactory stateFactory)
    : HybridCombatClient(httpClient, stateFactory, std::make_shared<Hybrid::CombatControllerFactory>(configHandler)) {}

// The state factory is taken by value, so this client has its own copy. The controller factory is
// shared and must not be null, since CreateCombatManager and HandSizeCalculator dereference it.
HybridCombatClient::HybridCombatClient(IHttpClient& httpClient, CombatStateFactory stateFactory,
                                       std::shared_ptr<Hybrid::CombatControllerFactory> controllerFactory)
    : EndpointClient(httpClient), _stateFactory(stateFactory), _controllerFactory(std::move(controllerFactory)) {}

CombatContext HybridCombatClient::Start(const CombatContext& context) {
  return RequirePost<CombatContext>(_httpClient, "combat/start", context);
}

LootResults HybridCombatClient::Resolve(const CombatResult<Hybrid::CombatAction>& result) {
  return RequirePost<LootResults>(_httpClient, "combat/resolve", result);
}

// Makes a new manager at each call, from the same two factories.
std::shared_ptr<Hybrid::CombatManager> HybridCombatClient::CreateCombatManager() const {
  return std::make_shared<Hybrid::CombatManager>(_stateFactory, *_controllerFactory);
}

}  // namespace Zendra::Vantorra::Game
