#pragma once

#include <memory>
#include <string>

#include "commons/net/http_client.h"
#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

namespace Timeouts {
inline constexpr TimeSpan HttpClient = TimeSpan::FromSeconds(10);
}

namespace HttpClientFactory {
/// The game server's client. An address that is not absolute is a `FormatException`.
std::shared_ptr<IHttpClient> Create(const std::string& serverAddress);
}  // namespace HttpClientFactory

}  // namespace Zendra::Vantorra::Game
