/*
 * Opens bundles by name, keeps them in _loadedBundles and closes them by user count. A load opens
 * the bundle, then its dependencies if asked, and counts one user for all of them; UnloadBundle
 * takes that user away again. Dependencies come from the main manifests, which are read before the
 * first lookup and then kept. The synchronous and asynchronous loads share this state, and
 * _bundlesBeingLoaded makes asynchronous loads of the same bundle wait for each other.
 */
#include "foundation/assets/asset_bundle_loader.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <utility>

#include "commons/collections/lists.h"
#include "commons/event.h"
#include "commons/guards.h"
#include "commons/text.h"
#include "platform/assets/bundle.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game {

using namespace AssetBundleLoaderConstants;

AssetBundleLoader::AssetBundleLoader(IAssetPathProvider& pathProvider, IAssetBundleFactory& assetBundleFactory,
                                     std::vector<std::string> mainManifestNames)
    : _assetBundleFactory(assetBundleFactory),
      _pathProvider(pathProvider),
      _mainManifestNames(std::move(mainManifestNames)) {}

std::shared_ptr<IAssetBundle> AssetBundleLoader::LoadBundle(const std::string& bundleName, bool loadBundleDependencies,
                                                            bool fromDependencies) {
  // Reading the manifests closes their bundles, so that comes first when one of them is wanted for what else it holds.
  if (Contains(_mainManifestNames, bundleName)) ValidateMainManifest();
  const auto bundle = Open(VerifyNotEmpty(bundleName, "bundleName"));
  if (!bundle) return nullptr;
  if (loadBundleDependencies && !bundle->HasLoadedDependencies) {
    const auto failed = Where(GetDependencies(bundleName), [&](const auto& name) { return !Open(name); });
    // One failed dependency leaves the flag false, so the next load that asks for dependencies
    // tries again. The bundle itself is still returned.
    bundle->HasLoadedDependencies = failed.empty();
  }
  // Counted last, so neither a bundle that did not open nor a dependency that threw adds a user.
  if (!fromDependencies) CountUser(bundleName);
  return bundle;
}

Task<std::shared_ptr<IAssetBundle>> AssetBundleLoader::LoadBundleAsync(std::string bundleName,
                                                                       bool loadBundleDependencies,
                                                                       bool fromDependencies) {
  if (Contains(_mainManifestNames, bundleName)) co_await ValidateMainManifestAsync();
  co_await OpenAsync(VerifyNotEmpty(bundleName, "bundleName"));
  const auto bundle = FindOpen(bundleName);
  if (!bundle) co_return nullptr;
  // Counting needs the manifests even when no dependency is to be opened. Awaiting them here keeps
  // CountUser from having to open their bundles synchronously.
  if (loadBundleDependencies || !fromDependencies) co_await ValidateMainManifestAsync();
  if (loadBundleDependencies && !bundle->HasLoadedDependencies) {
    const auto dependencies = GetDependencies(bundleName);
    co_await WhenAll(Select(dependencies, [&](const auto& name) { return OpenAsync(name); }));
    bundle->HasLoadedDependencies =
        std::ranges::all_of(dependencies, [&](const auto& name) { return FindOpen(name) != nullptr; });
  }
  if (!fromDependencies) CountUser(bundleName);
  co_return bundle;
}

void AssetBundleLoader::UnloadBundle(const std::string& bundleName, bool unloadAllLoadedObjects) {
  if (!_loadedBundles.contains(bundleName)) return;
  // Manifest bundles and bundles that nobody counted close at once, and the counts of their
  // dependencies stay as they are.
  if (Contains(_mainManifestNames, ToLower(bundleName)) || _assetBundleReferenceCounter.Get(bundleName) == 0) {
    return Close(bundleName, unloadAllLoadedObjects);
  }
  auto names = GetDependencies(bundleName);
  names.insert(names.begin(), bundleName);
  for (const auto& name : names) {
    // If A and B, loaded once each, both need C, then C has count 2. Unloading A closes A at 0 and
    // leaves C open at 1; unloading B then closes both B and C.
    _assetBundleReferenceCounter.Subtract(name);
    if (_assetBundleReferenceCounter.Get(name) < 1) Close(name, unloadAllLoadedObjects);
  }
}

void AssetBundleLoader::UnloadAllBundles(bool unloadAllLoadedObjects) {
  for (const auto& [name, bundle] : std::exchange(_loadedBundles, {})) bundle->Unload(unloadAllLoadedObjects);
  _assetBundleReferenceCounter.Clear();
}

std::optional<std::string> AssetBundleLoader::GetBundlePath(const std::string& bundleName) const {
  return _pathProvider.GetPath(bundleName);
}

std::shared_ptr<IAssetBundle> AssetBundleLoader::FindOpen(const std::string& bundleName) const {
  const auto entry = _loadedBundles.find(bundleName);
  // An entry can outlast its bundle, which may have been closed through another wrapper of the
  // same name; it then counts as not open.
  return entry != _loadedBundles.end() && entry->second->IsOpen() ? entry->second : nullptr;
}

std::shared_ptr<IAssetBundle> AssetBundleLoader::Open(const std::string& bundleName) {
  auto bundle = FindOpen(bundleName);
  if (!bundle) {
    bundle = _assetBundleFactory.CreateFromFile(bundleName, GetBundlePath(bundleName),
                                                _pathProvider.GetChecksum(bundleName));
  }
  if (bundle) _loadedBundles[bundleName] = bundle;
  return bundle;
}

Task<> AssetBundleLoader::OpenAsync(std::string bundleName) {
  const double giveUp = Time().Real + LOAD_WAIT_TIMEOUT;
  // Waits while another task opens the same bundle, but only for about 30 seconds of real time;
  // after that this task goes on to open it itself.
  while (_bundlesBeingLoaded.contains(bundleName) && Time().Real < giveUp) {
    co_await RealDelay(std::chrono::milliseconds(LOAD_WAIT_CHECK_INTERVAL));
  }
  if (FindOpen(bundleName)) co_return;
  _bundlesBeingLoaded.insert(bundleName);
  // Erases the mark when the scope ends, also after an exception. A mark left behind would make
  // later callers wait for the full timeout.
  const Subscription clearMark([&] { _bundlesBeingLoaded.erase(bundleName); });
  const auto bundle = co_await _assetBundleFactory.CreateFromFileAsync(bundleName, GetBundlePath(bundleName),
                                                                       _pathProvider.GetChecksum(bundleName));
  if (bundle) _loadedBundles[bundleName] = bundle;
}

void AssetBundleLoader::Close(const std::string& bundleName, bool unloadAllLoadedObjects) {
  if (const auto entry = _loadedBundles.extract(bundleName)) entry.mapped()->Unload(unloadAllLoadedObjects);
}

void AssetBundleLoader::ValidateMainManifest() {
  if (_mainManifests) return;
  std::vector<std::shared_ptr<BundleManifest>> manifests;
  for (const auto& name : _mainManifestNames) {
    const auto bundle = Open(name);
    manifests.push_back(bundle ? bundle->LoadAsset<BundleManifest>(ASSET_BUNDLE_MANIFEST_ASSET_NAME) : nullptr);
    // Passing false asks to keep the manifest that was just loaded. Closing comes before the check
    // below, so a bundle without a manifest is not left open when that throws.
    Close(name, false);
    if (!manifests.back()) throw ContentException("The bundle \"" + name + "\" holds no manifest.");
  }
  _mainManifests = std::move(manifests);
}

Task<> AssetBundleLoader::ValidateMainManifestAsync() {
  if (_mainManifests) co_return;
  for (const auto& name : _mainManifestNames) co_await OpenAsync(name);
  ValidateMainManifest();
  // Another caller may have read and closed them meanwhile, so that they were opened once more here.
  for (const auto& name : _mainManifestNames) Close(name, false);
}

std::vector<std::string> AssetBundleLoader::GetDependencies(const std::string& bundleName) {
  ValidateMainManifest();
  std::vector<std::string> names = {bundleName};
  // The list grows while it is walked, hence the index. With A needing B and B needing C it goes
  // {A}, {A, B}, {A, B, C}, and dropping the first leaves {B, C}. The Contains check also ends
  // cycles.
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (const auto& manifest : *_mainManifests) {
      for (auto& dependency : manifest->AllDependencies(names[i])) {
        if (!Contains(names, dependency)) names.push_back(std::move(dependency));
      }
    }
  }
  names.erase(names.begin());
  return names;
}

void AssetBundleLoader::CountUser(const std::string& bundleName) {
  // Looked up first: if the manifests cannot be read, this throws before a count has changed.
  const auto dependencies = GetDependencies(bundleName);
  _assetBundleReferenceCounter.Add(bundleName);
  for (const auto& name : dependencies) _assetBundleReferenceCounter.Add(name);
}

}  // namespace Zendra::Vantorra::Game
