/*
 * Logs the server address, then builds a JSON client for it with the shared ten-second timeout and
 * the "/health" path.
 */
#include "foundation/utilities/http_client_factory.h"

#include "commons/net/json_client.h"
#include "foundation/core/log.h"

namespace Zendra::Vantorra::Game {

std::shared_ptr<IHttpClient> HttpClientFactory::Create(const std::string& serverAddress) {
  Log::Instance().Info("Server address: " + serverAddress);
  return std::make_shared<JsonClient>(JsonClientOptions{serverAddress, Timeouts::HttpClient, "/health"});
}

}  // namespace Zendra::Vantorra::Game
