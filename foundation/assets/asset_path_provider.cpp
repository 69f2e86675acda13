/*
 * Finds the file for an asset id in two ways. One provider asks the downloader on each call and
 * keeps no paths itself; the other lists local folders once, when it is built, and does not notice
 * entries added afterwards.
 */
#include "foundation/assets/asset_path_provider.h"

#include "commons/collections/lists.h"
#include "commons/guards.h"
#include "commons/text.h"
#include "foundation/assets/assets_downloader.h"
#include "foundation/core/log.h"

namespace Zendra::Vantorra::Game {
namespace {

using Paths = std::map<std::string, std::string>;

std::optional<std::string> PathIn(const Paths& paths, const std::string& assetId) {
  // An empty id is an error, unlike an unknown one, which gives none.
  const auto entry = paths.find(VerifyNotEmpty(assetId, "assetId"));
  return entry == paths.end() ? std::nullopt : std::optional(entry->second);
}

}  // namespace

std::optional<std::string> TelvaneAssetPathProvider::GetPath(const std::string& assetId) const {
  return PathIn(_downloader.DownloadedAssets(), assetId);
}

std::string TelvaneAssetPathProvider::GetChecksum(const std::string& assetId) const {
  return _downloader.ChecksumOf(assetId);
}

std::vector<std::string> TelvaneAssetPathProvider::GetAllPaths() const {
  return Select(_downloader.DownloadedAssets(), &Paths::value_type::second);
}

EditorAssetBundlesPathProvider::EditorAssetBundlesPathProvider(const std::vector<EditorAssetBundleConfig>& configs) {
  for (const auto& [root, convention] : configs) {
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
      // With "*_merchant", the entry "Village" is found as "village_merchant". If two entries give
      // the same name, the later one replaces the earlier. Folders inside the root are entries
      // themselves and are not searched.
      _paths[ReplaceAll(convention, "*", ToLower(entry.path().filename().string()))] = entry.path();
    }
  }
}

std::optional<std::string> EditorAssetBundlesPathProvider::GetPath(const std::string& assetId) const {
  auto path = PathIn(_paths, assetId);
  if (!path) Log::Instance().Warning("Dictionary path with key " + assetId + " not found");
  return path;
}

std::vector<std::string> EditorAssetBundlesPathProvider::GetAllPaths() const {
  return Select(_paths, &Paths::value_type::second);
}

}  // namespace Zendra::Vantorra::Game
