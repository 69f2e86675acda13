/*
 * Puts the making of the login's environment behind an interface, so that ApiGatewayClient depends
 * only on Create and can be given another source.
 */
#pragma once

#include <filesystem>
#include <string>

#include "services/cloud/api/session_records.h"

namespace Zendra::Vantorra::Game {

class IAppEnvFactory {
 public:
  virtual ~IAppEnvFactory() = default;
  virtual Telvane::Cloud::AppEnv Create() = 0;
};

/// Describes this application and device for the login.
class AppEnvFactory final : public IAppEnvFactory {
 public:
  explicit AppEnvFactory(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {}

  Telvane::Cloud::AppEnv Create() override;
  static std::string GetDistributionChannel();

 private:
  // Handed to Device::UniqueIdentifier at each Create.
  std::filesystem::path _dataFolder;
};

}  // namespace Zendra::Vantorra::Game
