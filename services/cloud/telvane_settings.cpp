#include "services/cloud/telvane_settings.h"

#include "foundation/core/log.h"
#include "platform/assets/assets.h"
#include "platform/assets/register_type.h"
#include "services/device/build_info.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(TelvaneSettings);

std::shared_ptr<TelvaneSettings> TelvaneSettingsLoader::Load() {
  auto settings = LoadAsset<TelvaneSettings>(ResourceName);
  if (!settings) throw ArgumentNullException("telvaneSettings");
  Log::Instance().Info("Telvane App ID: " + settings->ClientId);
  return settings;
}

Ostra::SessionParameters IdentifySessionBuilder::Build(const TelvaneSettings& settings,
                                                       const Ostra::Application& application) {
  return {.ClientId = settings.ClientId,
          .ClientSecret = settings.Secret,
          .ClientVersion = BuildInfoLoader::LoadOrDefault()->Version,
          .DistributionChannel = GetDistributionChannel(),
          .ServerUrl = application.ServerProduction()};
}

}  // namespace Zendra::Vantorra::Game
