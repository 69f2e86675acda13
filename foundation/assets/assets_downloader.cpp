/*
 * Drops obsolete files from the asset cache, loads the wanted files that are not yet cached, and
 * indexes the local copies by name. A synchronisation runs the clean-up first and the download
 * second, and the index is rebuilt at the end of the download. Callbacks of the cloud service are
 * turned into awaitable tasks, so that the steps follow each other. A failed request is logged
 * instead of thrown, which lets the next step run.
 */
#include "foundation/assets/assets_downloader.h"

#include <fmt/format.h>
#include <utility>

#include "commons/collections/lists.h"
#include "commons/enums.h"
#include "commons/guards.h"
#include "foundation/core/log.h"
#include "platform/core/log.h"

namespace Zendra::Vantorra::Game {
namespace {

std::vector<std::string> DefineAssetsToLoad(const std::vector<AssetMetadata>& catalogue) {
  std::vector<std::string> names;
  for (const auto& entry : catalogue) {
    // The filter applies only to entries without a cached copy, so both tests must pass before a
    // name is requested.
    if (!entry.IsCached && TelvaneAssetsDownloader::FilterAssetsToDownload(entry.Name)) names.push_back(entry.Name);
  }
  Log::Instance().Info(fmt::format("Telvane assets: {0} in total, {1} not cached", catalogue.size(), names.size()));
  return names;
}

}  // namespace

bool TelvaneAssetsDownloader::FilterAssetsToDownload(std::string_view name) {
  // Under this prefix only JSON passes: "characters--heroes--a.json" is wanted and
  // "characters--heroes--a.png" is not. Elsewhere it is the reverse: "maps--a.png" is wanted and
  // "maps--a.json" is not.
  if (name.starts_with("characters--heroes--")) return name.ends_with(".json");
  return !name.starts_with("resources--") && !name.ends_with(".json") && !name.ends_with(".manifest");
}

Routine TelvaneAssetsDownloader::SyncRemoteAssetsAsync() {
  _isSyncing = true;
  co_await CleanupCacheAsync();
  co_await DownloadAssetsAsync();
  _isSyncing = false;
}

Routine TelvaneAssetsDownloader::CleanupCacheAsync() {
  auto* assets = _telvaneService.TelvaneAssets();
  if (!assets) co_return;
  // Success and failure both complete this with a line for the log, so a failed clean-up does not
  // stop the download after it.
  const CompletionSource<std::string> outcome;
  assets->RemoveObsoleteAssets(
      [outcome](const auto& removed) {
        outcome.TrySetResult(fmt::format("Telvane assets cleanup done. {0} files removed.", removed.size()));
      },
      [outcome](const auto& failure) {
        outcome.TrySetResult("Telvane assets cleanup failed: " + EnumName(failure.Code) + ", " + failure.Message);
      });
  const std::string line = co_await outcome.GetTask();
  Log::Instance().Info(line);
}

Routine TelvaneAssetsDownloader::DownloadAssetsAsync() {
  _failure.reset();
  try {
    const auto catalogue = co_await _assetMetadataProvider.GetAll();
    auto names = DefineAssetsToLoad(catalogue);
    if (!names.empty()) {
      // An empty list asks for the whole catalogue. With three entries, three missing names become
      // an empty list, while two are sent as they are. No missing names must skip the request
      // altogether, hence the test above.
      if (names.size() == catalogue.size()) names.clear();
      co_await Load(std::move(names));
    }
    RefreshFilePathIndex(Select(catalogue, &AssetMetadata::Name));
  } catch (const std::exception& error) {
    Fail(error.what());
    // Without a catalogue the cache itself supplies the names, so files from earlier runs stay
    // usable.
    if (auto* assets = _telvaneService.TelvaneAssets()) RefreshFilePathIndex(assets->GetCachedNames());
  }
  // Whoever begins to wait after the last report must not find the synchronisation still running.
  _isSyncing = false;
  OnDownloading(1, 1);
}

Routine TelvaneAssetsDownloader::Load(std::vector<std::string> names) {
  const CompletionSource<> done;
  _telvaneService.TelvaneAssets()->Load(
      names,
      [done](const auto& loaded) {
        Log::Instance().Info(fmt::format("Telvane load assets succeed: {0}", loaded.size()));
        done.TrySetResult();
      },
      [this, done](const auto& failure) {
        // The task still completes normally, so the caller goes on to rebuild the index and reads
        // the reason from `_failure`.
        Fail("Telvane load assets failed: " + failure.Message);
        done.TrySetResult();
      },
      [this](double downloaded, double total) {
        // A report of 5 out of 5 is logged but not raised, which leaves the closing (1, 1) as the
        // only one to reach its total.
        if (total > downloaded) Guarded([&] { OnDownloading(downloaded, total); });
        Log::Instance().Info(fmt::format("Telvane loading progress: {0}/{1}", downloaded, total));
      });
  co_await done.GetTask();
}

void TelvaneAssetsDownloader::RefreshFilePathIndex(const std::vector<std::string>& names) {
  _downloadedAssets.clear();
  _checksums.clear();
  auto& assets = *_telvaneService.TelvaneAssets();
  for (const auto& name : names) {
    _downloadedAssets[name] = assets.Get(name);
    _checksums[name] = assets.GetChecksum(name);
  }
}

std::string TelvaneAssetsDownloader::ChecksumOf(const std::string& name) const {
  const auto entry = _checksums.find(name);
  return entry == _checksums.end() ? "" : entry->second;
}

void TelvaneAssetsDownloader::Fail(std::string message) {
  // Logged before the move, which leaves the text unspecified.
  Log::Instance().Error(message);
  _failure = std::move(message);
}

Routine FakeAssetsDownloader::SyncRemoteAssetsAsync() {
  OnDownloading(1, 1);
  co_return;
}

Routine FakeAssetsDownloader::CleanupCacheAsync() { co_return; }

Routine FakeAssetsDownloader::DownloadAssetsAsync() { co_return; }

}  // namespace Zendra::Vantorra::Game
