/*
 * Declares the clients for classic and hybrid fights, both of which send through the HTTP client
 * held by EndpointClient. Their Resolve methods take results with different action types, so a
 * result belongs to the client of its own kind.
 */
#pragma once

#include <memory>

#include "combat_engine/classic/combat_action.h"
#include "combat_engine/hybrid/combat_manager.h"
#include "combat_engine/state/state_factory.h"
#include "services/gateway/player_clients.h"

namespace Zendra::Vantorra::Game {

class ClassicCombatClient : public EndpointClient {
 public:
  using EndpointClient::EndpointClient;

  // The context passed in stays unchanged; go on with the one returned.
  virtual Combat::CombatContext Start(const Combat::CombatContext& context);
  virtual LootResults Resolve(const Combat::CombatResult<Combat::Classic::CombatAction>& result);
};

class HybridCombatClient : public EndpointClient {
 public:
  HybridCombatClient(IHttpClient& httpClient, const IReadOnlyConfigHandler& configHandler,
                     Combat::CombatStateFactory stateFactory);
  // Lets the caller supply the controller factory instead of having one built from the config.
  HybridCombatClient(IHttpClient& httpClient, Combat::CombatStateFactory stateFactory,
                     std::shared_ptr<Combat::Hybrid::CombatControllerFactory> controllerFactory);

  /// The same context with the server's seed and signature.
  virtual Combat::CombatContext Start(const Combat::CombatContext& context);
  virtual LootResults Resolve(const Combat::CombatResult<Combat::Hybrid::CombatAction>& result);

  // Not virtual, so a subclass that overrides Start and Resolve still gets its managers from here.
  std::shared_ptr<Combat::Hybrid::CombatManager> CreateCombatManager() const;
  // Comes from the same controller factory that CreateCombatManager uses.
  Combat::Hybrid::HandSizeCalculator HandSizeCalculator() const { return _controllerFactory->HandSizeCalculator(); }

 private:
  Combat::CombatStateFactory _stateFactory;
  std::shared_ptr<Combat::Hybrid::CombatControllerFactory> _controllerFactory;
};

}  // namespace Zendra::Vantorra::Game
