/*
 * Fills the login's description of the application and device from the build info, the cloud
 * settings and the device, anew at each call.
 */
#include "services/gateway/app_env_factory.h"

#include "commons/guid.h"
#include "services/cloud/telvane_settings.h"
#include "services/device/build_info.h"
#include "services/device/device.h"

namespace Zendra::Vantorra::Game {

Telvane::Cloud::AppEnv AppEnvFactory::Create() {
  // Held in a local so that the build id and the version come from the same record.
  const auto build = BuildInfoLoader::LoadOrDefault();
  // Designated initialisers must follow the order in which AppEnv declares its fields.
  // InstallationId is a fresh Guid at each call, while DeviceAccountId is looked up with the data
  // folder.
  return {
      .AppId = TelvaneSettingsLoader::Load()->ClientId,
      .BuildId = build->BuildId().ToString(),
      .ClientVersion = build->Version,
      .DeviceType = Device::Kind,
      .DistChannel = GetDistributionChannel(),
      .DeviceAccountId = Device::UniqueIdentifier(_dataFolder),
      .InstallationId = Guid::NewGuid().ToString(),
      .Locale = Device::Locale(),
      // Servers expect the model here, whatever the name says.
      .OsVersion = Device::Model,
      .Os = Device::PlatformName,
      .UtcOffsetInSeconds = Device::UtcOffsetInSeconds(),
  };
}

std::string AppEnvFactory::GetDistributionChannel() { return IdentifySessionBuilder::GetDistributionChannel(); }

}  // namespace Zendra::Vantorra::Game
