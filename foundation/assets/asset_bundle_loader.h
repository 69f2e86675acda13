/*
 * Declares the loader that turns bundle names into open, counted bundles. Callers pair a load with
 * UnloadBundle; the path provider says where the file lies and which checksum it has, and the
 * factory does the opening. The private helpers work on one shared state: the held bundles, their
 * counts, the names now being opened and the manifests. It has no lock, so calls must not run on
 * several threads at once.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/assets/asset_bundle.h"
#include "foundation/assets/asset_bundle_reference_counter.h"
#include "foundation/assets/asset_path_provider.h"

namespace Zendra::Vantorra::Platform {
class BundleManifest;
}

namespace Zendra::Vantorra::Game {

namespace AssetBundleLoaderConstants {
inline constexpr const char* ASSET_BUNDLE_MANIFEST_ASSET_NAME = "BundleManifest";
inline constexpr const char* MAIN_MANIFEST_BUNDLE_NAME = "mainmanifest";
inline constexpr double LOAD_WAIT_TIMEOUT = 30.0;    ///< Seconds.
// With the 30-second timeout this makes at most about 1875 checks.
inline constexpr int LOAD_WAIT_CHECK_INTERVAL = 16;  ///< Milliseconds.
}  // namespace AssetBundleLoaderConstants

/// Opens downloaded bundles with their dependencies, counts their users and closes those that have none left.
class IAssetBundleLoader {
 public:
  virtual ~IAssetBundleLoader() = default;

  /// Unless `fromDependencies`, counts one user of the bundle and of each dependency, opened or not. A bundle that
  /// was not downloaded is an argument error; a damaged one gives none.
  virtual std::shared_ptr<IAssetBundle> LoadBundle(const std::string& bundleName, bool loadBundleDependencies,
                                                   bool fromDependencies) = 0;
  virtual Task<std::shared_ptr<IAssetBundle>> LoadBundleAsync(std::string bundleName, bool loadBundleDependencies,
                                                              bool fromDependencies) = 0;
  // Takes one user from the bundle and from each dependency, and closes those left with none. Does
  // nothing for a name that the loader does not hold.
  virtual void UnloadBundle(const std::string& bundleName, bool unloadAllLoadedObjects) = 0;
  // Closes every held bundle and forgets all counts, whoever still uses them.
  virtual void UnloadAllBundles(bool unloadAllLoadedObjects) = 0;
  virtual std::optional<std::string> GetBundlePath(const std::string& bundleName) const = 0;
  virtual void PrintReferences() const = 0;
};

class AssetBundleLoader final : public IAssetBundleLoader, public std::enable_shared_from_this<AssetBundleLoader> {
 public:
  // Both references are kept, so their objects must outlive the loader. Without manifest names no
  // bundle has dependencies.
  AssetBundleLoader(IAssetPathProvider& pathProvider, IAssetBundleFactory& assetBundleFactory,
                    std::vector<std::string> mainManifestNames = {});

  std::shared_ptr<IAssetBundle> LoadBundle(const std::string& bundleName, bool loadBundleDependencies,
                                           bool fromDependencies) override;
  Task<std::shared_ptr<IAssetBundle>> LoadBundleAsync(std::string bundleName, bool loadBundleDependencies,
                                                      bool fromDependencies) override;
  void UnloadBundle(const std::string& bundleName, bool unloadAllLoadedObjects) override;
  void UnloadAllBundles(bool unloadAllLoadedObjects) override;
  std::optional<std::string> GetBundlePath(const std::string& bundleName) const override;
  void PrintReferences() const override { _assetBundleReferenceCounter.PrintReferences(); }

 private:
  // Null also for a held bundle that has since been closed.
  std::shared_ptr<IAssetBundle> FindOpen(const std::string& bundleName) const;
  std::shared_ptr<IAssetBundle> Open(const std::string& bundleName);
  // Takes the name by value because the coroutine still needs it after it has been suspended. A
  // failed opening is not reported here, so look for the result with FindOpen.
  Task<> OpenAsync(std::string bundleName);
  void Close(const std::string& bundleName, bool unloadAllLoadedObjects);
  void ValidateMainManifest();
  Task<> ValidateMainManifestAsync();
  /// Direct and indirect ones, each once.
  std::vector<std::string> GetDependencies(const std::string& bundleName);
  void CountUser(const std::string& bundleName);

  AssetBundleReferenceCounter _assetBundleReferenceCounter;
  // Keyed by the name exactly as it was passed in. It may hold bundles that are closed already, so
  // ask FindOpen before using one.
  std::map<std::string, std::shared_ptr<IAssetBundle>> _loadedBundles;
  IAssetBundleFactory& _assetBundleFactory;
  // Names that some OpenAsync is opening now; the synchronous Open does not look here.
  std::set<std::string> _bundlesBeingLoaded;
  IAssetPathProvider& _pathProvider;
  std::vector<std::string> _mainManifestNames;
  /// Set only once it is complete.
  std::optional<std::vector<std::shared_ptr<BundleManifest>>> _mainManifests;
};

}  // namespace Zendra::Vantorra::Game
