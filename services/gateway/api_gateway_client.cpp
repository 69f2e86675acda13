/*
 * Wires the gateway's clients around one HTTP client and logs in through it. The constructor hands
 * parts from one member to the next: the blueprint repositories feed the merchants, the balance
 * updater and the combat state factory, while the config handler and the state factory feed hybrid
 * combat. AuthAsync stores the bearer token on that same HTTP client, so it has to finish before a
 * call that needs the token.
 */
#include "services/gateway/api_gateway_client.h"

#include "platform/tasks/workers.h"
#include "services/gateway/app_env_factory.h"
#include "services/gateway/server_calls.h"

namespace Zendra::Vantorra::Game {

ApiGatewayClient::ApiGatewayClient(std::shared_ptr<IAppEnvFactory> appEnvFactory, IHttpClient& httpClient,
                                   const IJsonSerializer& jsonSerializer, const std::filesystem::path& repositoryPath)
    : _appEnvFactory(std::move(appEnvFactory)),
      _httpClient(httpClient),
      _configs("configs", {httpClient, jsonSerializer, repositoryPath}),
      _configHandler(_configs, jsonSerializer),
      _blueprints({httpClient, jsonSerializer, repositoryPath}),
      _merchants(httpClient, _blueprints.MerchantRepository()),
      _balanceUpdater(_blueprints.ResourceRepository()),
      _stateFactory(_teams, _blueprints.DungeonRepository(), _blueprints.CharacterRepository(),
                    _blueprints.AbilityRepository()),
      _hybridCombat(httpClient, _configHandler, _stateFactory) {}

Task<std::string> ApiGatewayClient::AuthAsync() {
  // The environment is created on the calling thread, before the work moves to a worker. The
  // lambda holds this, so the client must outlive the task.
  return RunOnWorker([this, environment = _appEnvFactory->Create()] {
    const auto answer = RequirePost<AuthResponse>(_httpClient, "auth", environment);
    // Checked before the header is set, so an answer with an empty token leaves the previous
    // header in place.
    if (answer.Bearer.empty()) throw InvalidOperationException("The login's answer holds no token.");
    _httpClient.SetAuthenticationHeader("Bearer", answer.Bearer);
    return answer.TelvaneRefreshToken;
  });
}

std::shared_ptr<ApiGatewayClient> ApiGatewayClientFactory::Create(IHttpClient& httpClient,
                                                                  const std::filesystem::path& path,
                                                                  const IJsonSerializer& jsonSerializer) {
  return std::make_shared<ApiGatewayClient>(std::make_shared<AppEnvFactory>(path), httpClient, jsonSerializer, path);
}

}  // namespace Zendra::Vantorra::Game
