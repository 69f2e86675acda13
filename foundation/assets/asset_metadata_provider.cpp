/*
 * Fetches the remote catalogue and compares each entry with its local copy. The callbacks given to
 * LoadMetadata complete the answer, on which Get then waits.
 */
#include "foundation/assets/asset_metadata_provider.h"

#include <exception>

#include "commons/guards.h"

namespace Zendra::Vantorra::Game {
namespace {

AssetMetadata CreateAssetMetadata(Ostra::Assets& assets, const Ostra::Assets::Info& info) {
  // A local copy whose checksum differs counts as not cached, yet its path is still reported.
  const bool isCached = info.Hash == assets.GetChecksum(info.Name);
  const std::string path = assets.Get(info.Name);
  return {isCached, info.Hash, path.empty() ? std::nullopt : std::optional(path), info.Name, info.Size, info.CdnUrl};
}

}  // namespace

Task<std::vector<AssetMetadata>> TelvaneAssetMetadataProvider::Get(std::vector<std::string> names) {
  auto& assets = Deref(_telvaneService.TelvaneAssets(), "The asset catalogue");
  const CompletionSource<Ostra::Assets::Catalogue> answer;
  // The callbacks hold their own copies of the answer, so they do not depend on the frame of this
  // coroutine.
  assets.LoadMetadata(
      names, [answer](const auto& catalogue) { answer.TrySetResult(catalogue); },
      [answer](const auto& failure) {
        answer.TrySetException(std::make_exception_ptr(
            TelvaneRequestException("Telvane load assets metadata failed: " + failure.Message)));
      });
  const auto catalogue = co_await answer.GetTask();
  std::vector<AssetMetadata> entries;
  for (const auto& [name, info] : catalogue) entries.push_back(CreateAssetMetadata(assets, info));
  co_return entries;
}

}  // namespace Zendra::Vantorra::Game
