/*
 * Gathers the server's clients in one object that owns them, all speaking through a single
 * borrowed HTTP client. Callers take a client by reference from an accessor, so that reference is
 * good only while the ApiGatewayClient lives. AuthAsync comes before the calls that need the
 * token. Member order matters, because several clients are built from earlier members.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "services/gateway/balance_updater_client.h"
#include "services/gateway/blueprint_clients.h"
#include "services/gateway/combat_clients.h"
#include "services/gateway/player_clients.h"

namespace Zendra::Vantorra::Game {

class IAppEnvFactory;

/// The client's only door to the game server. Building it sends nothing.
class ApiGatewayClient {
 public:
  ApiGatewayClient(std::shared_ptr<IAppEnvFactory> appEnvFactory, IHttpClient& httpClient,
                   const IJsonSerializer& jsonSerializer, const std::filesystem::path& repositoryPath);
  virtual ~ApiGatewayClient() = default;

  // Not virtual, unlike the client accessors below, so a subclass cannot override it.
  IAppEnvFactory& AppEnvFactory() { return *_appEnvFactory; }
  IHttpClient& HttpClient() { return _httpClient; }

  virtual BlueprintClients& Blueprints() { return _blueprints; }
  virtual IReadOnlyConfigHandler& ConfigHandler() { return _configHandler; }
  // The Game:: prefix is needed in this class, since a method with the same name as its return
  // type hides the type.
  virtual Game::PlayerCombatantsClient& PlayerCombatantsClient() { return _combatants; }
  virtual Game::PlayerProfileClient& PlayerProfileClient() { return _profile; }
  virtual Game::PlayerResourcesClient& PlayerResourcesClient() { return _resources; }
  virtual Game::PlayerTeamClient& PlayerTeamClient() { return _teams; }
  virtual Game::PlayerMerchantClient& PlayerMerchantClient() { return _merchants; }
  virtual Game::DungeonClient& DungeonClient() { return _dungeons; }
  virtual Game::GachaClient& GachaClient() { return _gachas; }
  virtual Game::PurchaseClient& PurchaseClient() { return _purchases; }
  virtual BalanceUpdaterClient& BalanceUpdater() { return _balanceUpdater; }
  virtual Combat::CombatStateFactory& CombatStateFactory() { return _stateFactory; }
  virtual Game::ClassicCombatClient& ClassicCombatClient() { return _classicCombat; }
  virtual HybridCombatClient& CombatClient() { return _hybridCombat; }

  /// Logs in, so that every later request carries the bearer token. Gives the cloud services' refresh token.
  virtual Task<std::string> AuthAsync();

 private:
  std::shared_ptr<IAppEnvFactory> _appEnvFactory;
  // Not owned, so it must outlive this object. It stands before the clients because their
  // initialisers read it.
  IHttpClient& _httpClient;
  // No accessor gives this out; callers read the configs through _configHandler, which is built on
  // it and so comes next.
  ConfigRepository _configs;
  ReadOnlyConfigHandler _configHandler;
  BlueprintClients _blueprints;
  Game::PlayerTeamClient _teams{_httpClient};
  Game::PlayerCombatantsClient _combatants{_httpClient};
  Game::PlayerProfileClient _profile{_httpClient};
  Game::PlayerResourcesClient _resources{_httpClient};
  Game::DungeonClient _dungeons{_httpClient};
  // Uses the merchant repository inside _blueprints, so it must stay below that member.
  Game::PlayerMerchantClient _merchants;
  Game::PurchaseClient _purchases{_httpClient};
  Game::GachaClient _gachas{_httpClient};
  BalanceUpdaterClient _balanceUpdater;
  // Built from _teams and three repositories of _blueprints, so both must be declared above it.
  Combat::CombatStateFactory _stateFactory;
  Game::ClassicCombatClient _classicCombat{_httpClient};
  // Needs _configHandler and _stateFactory to be complete, so it stays below them.
  HybridCombatClient _hybridCombat;
};

namespace ApiGatewayClientFactory {
/// `path` is the persistent data folder, which holds the blueprint cache and the device's identity.
std::shared_ptr<ApiGatewayClient> Create(IHttpClient& httpClient, const std::filesystem::path& path,
                                         const IJsonSerializer& jsonSerializer);
}  // namespace ApiGatewayClientFactory

}  // namespace Zendra::Vantorra::Game
