/*
 * Offers assets by bundle name and asset name in one call. The template fetches check the asset
 * name, load the bundle through the virtual LoadBundle or LoadBundleAsync, then read the asset
 * from it; AssetBundleService supplies those loads by way of the loader. The fetches do not
 * unload, so after two fetches from one bundle a single UnloadBundle still leaves it open.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/guards.h"
#include "foundation/assets/asset_bundle.h"

namespace Zendra::Vantorra::Game {

class IAssetBundleLoader;

/// Fetches typed assets from downloaded bundles. Every fetch counts one more user, so a bundle stays open for the run.
/// A missing asset gives none; a bundle that was not downloaded is an argument error.
class IAssetBundleService {
 public:
  virtual ~IAssetBundleService() = default;

  virtual std::shared_ptr<IAssetBundle> LoadBundle(const std::string& bundleName, bool loadBundleDependencies) = 0;
  virtual Task<std::shared_ptr<IAssetBundle>> LoadBundleAsync(std::string bundleName, bool loadBundleDependencies) = 0;

  template <class T>
  Loaded<T> GetAssetFromBundle(const std::string& bundleName, const std::string& assetName,
                               bool loadBundleDependencies) {
    // Checked before the load, so an empty asset name does not add a user to the bundle.
    VerifyNotEmpty(assetName, "assetName");
    const auto bundle = LoadBundle(bundleName, loadBundleDependencies);
    // A bundle that opened but lacks the asset has still gained a user.
    return bundle ? bundle->LoadAsset<T>(assetName) : nullptr;
  }

  template <class T>
  std::vector<std::shared_ptr<T>> GetAssetFromBundleWithSubAssets(const std::string& bundleName,
                                                                  const std::string& assetName,
                                                                  bool loadBundleDependencies) {
    VerifyNotEmpty(assetName, "assetName");
    const auto bundle = LoadBundle(bundleName, loadBundleDependencies);
    // A damaged bundle gives an empty list, not an error.
    return bundle ? bundle->LoadAssetWithSubAssets<T>(assetName) : std::vector<std::shared_ptr<T>>();
  }

  template <class T>
  Task<Loaded<T>> GetAssetFromBundleAsync(std::string bundleName, std::string assetName, bool loadBundleDependencies) {
    VerifyNotEmpty(assetName, "assetName");
    // The local pointer keeps the bundle object alive until the asset load has finished, even if
    // the loader drops it meanwhile.
    const std::shared_ptr<IAssetBundle> bundle = co_await LoadBundleAsync(bundleName, loadBundleDependencies);
    if (!bundle) co_return nullptr;
    co_return co_await bundle->LoadAssetAsync<T>(assetName);
  }

  virtual void UnloadBundle(const std::string& bundleName, bool unloadAllLoadedObjects) = 0;
  virtual void UnloadAllBundles(bool unloadAllLoadedObjects) = 0;
  virtual std::optional<std::string> GetBundlePath(const std::string& bundleName) const = 0;
  virtual void PrintReferences() const = 0;
};

class AssetBundleService final : public IAssetBundleService {
 public:
  // The loader is held by reference, so it must outlive the service.
  explicit AssetBundleService(IAssetBundleLoader& loader) : _loader(loader) {}

  std::shared_ptr<IAssetBundle> LoadBundle(const std::string& bundleName, bool loadBundleDependencies) override;
  Task<std::shared_ptr<IAssetBundle>> LoadBundleAsync(std::string bundleName, bool loadBundleDependencies) override;
  void UnloadBundle(const std::string& bundleName, bool unloadAllLoadedObjects) override;
  void UnloadAllBundles(bool unloadAllLoadedObjects) override;
  std::optional<std::string> GetBundlePath(const std::string& bundleName) const override;
  void PrintReferences() const override;

 private:
  IAssetBundleLoader& _loader;
};

}  // namespace Zendra::Vantorra::Game
