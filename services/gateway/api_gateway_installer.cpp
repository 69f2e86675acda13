/*
 * Binds the gateway client, the login service and the HTTP client that both of them use. The
 * container must also be able to supply IJsonSerializer and IMessengerService, which are not bound
 * here.
 */
#include "services/gateway/api_gateway_installer.h"

#include "foundation/core/application.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/utilities/http_client_factory.h"
#include "services/cloud/telvane_settings.h"
#include "services/gateway/api_gateway_client.h"
#include "services/gateway/auth_service.h"

namespace Zendra::Vantorra::Game {
namespace {

std::shared_ptr<ApiGatewayClient> CreateApiGatewayClient(InjectionContainer& container) {
  return ApiGatewayClientFactory::Create(container.Resolve<IHttpClient>(), PersistentDataFolder(),
                                         container.Resolve<IJsonSerializer>());
}

}  // namespace

void ApiGatewayInstaller::InstallBindings(InjectionContainer& container) {
  container.Single<ApiGatewayClient>(CreateApiGatewayClient);
  // The types after AuthService are its constructor's parameters in the same order, so change both
  // together.
  container.Single<AuthService, ApiGatewayClient, IHttpClient, IMessengerService>();
  // The server address is read from the settings when this function runs and is then fixed in the
  // client.
  container.Single<IHttpClient>(
      [](InjectionContainer&) { return HttpClientFactory::Create(TelvaneSettingsLoader::Load()->ServerAddress); });
}

}  // namespace Zendra::Vantorra::Game
