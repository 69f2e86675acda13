#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commons/event.h"
#include "foundation/assets/asset_metadata_provider.h"
#include "foundation/assets/cloud_assets.h"
#include "platform/tasks/routine.h"

namespace Zendra::Vantorra::Game {

/// Brings the local copies of the remote assets up to date.
class IAssetsDownloader {
 public:
  virtual ~IAssetsDownloader() = default;

  /// From entry name to local path, which is empty for an entry without a local copy. Filled when a download ends.
  virtual const std::map<std::string, std::string>& DownloadedAssets() const = 0;
  /// The SHA-256 of the local copy, as checked when it was downloaded or found; empty when there is none.
  virtual std::string ChecksumOf(const std::string& /*name*/) const { return {}; }
  /// Clean-up, then download. It always ends, whatever fails.
  virtual Routine SyncRemoteAssetsAsync() = 0;
  virtual Routine CleanupCacheAsync() = 0;
  /// The catalogue alone decides what is downloaded.
  virtual Routine DownloadAssetsAsync() = 0;
  virtual bool IsSyncing() const = 0;
  /// Why the last download left assets missing or out of date; none when it succeeded.
  virtual std::optional<std::string> Failure() const = 0;

  /// (downloaded, total). Only the last report, which is (1, 1), has reached its total.
  Event<double, double> OnDownloading;
};

class TelvaneAssetsDownloader final : public IAssetsDownloader {
 public:
  explicit TelvaneAssetsDownloader(ICloudAssetsSource& telvaneService)
      : _telvaneService(telvaneService), _assetMetadataProvider(telvaneService) {}

  /// Whether the client wants the catalogue entry of that name.
  static bool FilterAssetsToDownload(std::string_view name);

  const std::map<std::string, std::string>& DownloadedAssets() const override { return _downloadedAssets; }
  std::string ChecksumOf(const std::string& name) const override;
  Routine SyncRemoteAssetsAsync() override;
  Routine CleanupCacheAsync() override;
  Routine DownloadAssetsAsync() override;
  bool IsSyncing() const override { return _isSyncing; }
  std::optional<std::string> Failure() const override { return _failure; }

 private:
  Routine Load(std::vector<std::string> names);
  void RefreshFilePathIndex(const std::vector<std::string>& names);
  void Fail(std::string message);

  ICloudAssetsSource& _telvaneService;
  std::map<std::string, std::string> _downloadedAssets;
  std::map<std::string, std::string> _checksums;
  TelvaneAssetMetadataProvider _assetMetadataProvider;
  bool _isSyncing = false;
  std::optional<std::string> _failure;
};

/// Has nothing to download.
class FakeAssetsDownloader final : public IAssetsDownloader {
 public:
  const std::map<std::string, std::string>& DownloadedAssets() const override { return _downloadedAssets; }
  Routine SyncRemoteAssetsAsync() override;
  Routine CleanupCacheAsync() override;
  Routine DownloadAssetsAsync() override;
  bool IsSyncing() const override { return false; }
  std::optional<std::string> Failure() const override { return std::nullopt; }

 private:
  std::map<std::string, std::string> _downloadedAssets;
};

}  // namespace Zendra::Vantorra::Game
