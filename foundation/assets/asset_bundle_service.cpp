/*
 * Passes each call on to the loader and keeps no state of its own. The typed fetches of
 * IAssetBundleService arrive here through the virtual LoadBundle and LoadBundleAsync.
 */
#include "foundation/assets/asset_bundle_service.h"

#include <utility>

#include "foundation/assets/asset_bundle_loader.h"

namespace Zendra::Vantorra::Game {

std::shared_ptr<IAssetBundle> AssetBundleService::LoadBundle(const std::string& bundleName,
                                                             bool loadBundleDependencies) {
  // The false is fromDependencies: each load that gives a bundle counts one user of it and of its
  // dependencies, which one UnloadBundle takes back.
  return _loader.LoadBundle(bundleName, loadBundleDependencies, false);
}

Task<std::shared_ptr<IAssetBundle>> AssetBundleService::LoadBundleAsync(std::string bundleName,
                                                                        bool loadBundleDependencies) {
  return _loader.LoadBundleAsync(std::move(bundleName), loadBundleDependencies, false);
}

void AssetBundleService::UnloadBundle(const std::string& bundleName, bool unloadAllLoadedObjects) {
  _loader.UnloadBundle(bundleName, unloadAllLoadedObjects);
}

void AssetBundleService::UnloadAllBundles(bool unloadAllLoadedObjects) {
  _loader.UnloadAllBundles(unloadAllLoadedObjects);
}

std::optional<std::string> AssetBundleService::GetBundlePath(const std::string& bundleName) const {
  return _loader.GetBundlePath(bundleName);
}

void AssetBundleService::PrintReferences() const { _loader.PrintReferences(); }

}  // namespace Zendra::Vantorra::Game
