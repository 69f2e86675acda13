#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commons/errors.h"
#include "foundation/assets/cloud_assets.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game {

/// One entry of the remote catalogue, with the state of its local copy.
struct AssetMetadata {
  bool IsCached = false;
  std::string Hash;
  std::optional<std::string> LocalPath;
  std::string Name;
  std::int64_t Size = 0;
  std::string Url;
};

class TelvaneRequestException : public Exception {
  using Exception::Exception;
};

class IAssetMetadataProvider {
 public:
  virtual ~IAssetMetadataProvider() = default;

  /// No names mean the whole catalogue. Fails with a `TelvaneRequestException`.
  virtual Task<std::vector<AssetMetadata>> Get(std::vector<std::string> names) = 0;
  Task<std::vector<AssetMetadata>> GetAll() { return Get({}); }
};

class TelvaneAssetMetadataProvider final : public IAssetMetadataProvider {
 public:
  explicit TelvaneAssetMetadataProvider(ICloudAssetsSource& telvaneService) : _telvaneService(telvaneService) {}

  Task<std::vector<AssetMetadata>> Get(std::vector<std::string> names) override;

 private:
  ICloudAssetsSource& _telvaneService;
};

}  // namespace Zendra::Vantorra::Game
