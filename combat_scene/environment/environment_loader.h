#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat_scene/environment/environment_settings.h"
#include "commons/guards.h"
#include "foundation/assets/asset_bundle_loader.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// Loads environments, each a scene in a downloaded bundle of its name, beside the current scene.
class IEnvironmentLoader {
 public:
  virtual ~IEnvironmentLoader() = default;

  Task<Ref<EnvironmentSettings>> LoadAsync(const std::string& environmentId) {
    return LoadAsync({VerifyNotEmpty(environmentId, "environmentId")}, environmentId);
  }
  /// Only the default one is left active.
  virtual Task<Ref<EnvironmentSettings>> LoadAsync(std::vector<std::string> environmentsIds,
                                                   std::string defaultEnvironmentId) = 0;
  /// An environment's own cameras always stay off.
  virtual void ActivateEnvironment(const std::string& environmentId, bool activate) = 0;
  /// For a scene that is being left: cancels the loads under way, and closes the bundles with what they held.
  virtual void Release() = 0;
};

class EnvironmentLoader final : public IEnvironmentLoader {
 public:
  static constexpr const char* YellowManifestAssetId = "yellow_environment_manifest";
  static constexpr const char* PurpleManifestAssetId = "purple_environment_manifest";
  static constexpr const char* GreenManifestAssetId = "green_environment_manifest";
  static constexpr const char* BlueManifestAssetId = "blue_environment_manifest";
  static constexpr const char* MainCameraTag = "MainCamera";

  EnvironmentLoader(IAssetPathProvider& pathProvider, IAssetBundleFactory& bundleFactory);

  using IEnvironmentLoader::LoadAsync;
  Task<Ref<EnvironmentSettings>> LoadAsync(std::vector<std::string> environmentsIds,
                                           std::string defaultEnvironmentId) override;
  void ActivateEnvironment(const std::string& environmentId, bool activate) override;
  void Release() override;

 private:
  Task<> LoadBundleAsync(std::string environmentId);

  std::shared_ptr<AssetBundleLoader> _assetBundleLoader;
  CancellationSource _loads;
};

/// That of the one active environment; an error when there is none.
Ref<EnvironmentSettings> FindActiveEnvironment();

}  // namespace Zendra::Vantorra::Game::Core::Combats
