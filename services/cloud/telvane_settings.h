#pragma once

#include <memory>
#include <string>

#include "foundation/namespaces.h"
#include "platform/assets/asset.h"
#include "services/cloud/sdk/ostra.h"

namespace Zendra::Vantorra::Game {

struct TelvaneSettings final : Asset {
  std::string PublisherName;
  std::string ProductName;
  std::string ClientId;
  /// Never logged.
  std::string Secret;
  /// The game server. Left empty, the game starts its local server and fills this in.
  std::string ServerAddress;
  /// Asked until it answers, before the login; a relative one is on the game server.
  std::string TelvaneUrl = "/health";
  /// The base of the privacy page. Left empty, the bundled text is shown.
  std::string PrivacyAddress;

  BOOST_DESCRIBE_CLASS(TelvaneSettings, (Asset),
                       (PublisherName, ProductName, ClientId, Secret, ServerAddress, TelvaneUrl, PrivacyAddress), (),
                       ())
};

namespace TelvaneSettingsLoader {
inline constexpr const char* ResourceName = "Settings/TelvaneSettings";
std::shared_ptr<TelvaneSettings> Load();
}  // namespace TelvaneSettingsLoader

namespace IdentifySessionBuilder {
Ostra::SessionParameters Build(const TelvaneSettings& settings, const Ostra::Application& application);
inline std::string GetDistributionChannel() { return "GooglePlay"; }
}  // namespace IdentifySessionBuilder

}  // namespace Zendra::Vantorra::Game
