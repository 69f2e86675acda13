#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

class IAssetsDownloader;

/// Says where a downloadable asset lies on this machine.
class IAssetPathProvider {
 public:
  virtual ~IAssetPathProvider() = default;

  virtual std::optional<std::string> GetPath(const std::string& assetId) const = 0;
  virtual std::vector<std::string> GetAllPaths() const = 0;
  /// The SHA-256 that the file's bytes must have, in hexadecimal; empty where nobody vouches for them.
  virtual std::string GetChecksum(const std::string& /*assetId*/) const { return {}; }
};

/// Knows what the synchronisation has published.
class TelvaneAssetPathProvider final : public IAssetPathProvider {
 public:
  explicit TelvaneAssetPathProvider(IAssetsDownloader& downloader) : _downloader(downloader) {}

  std::optional<std::string> GetPath(const std::string& assetId) const override;
  std::vector<std::string> GetAllPaths() const override;
  std::string GetChecksum(const std::string& assetId) const override;

 private:
  IAssetsDownloader& _downloader;
};

/// Every entry of the folder `RootPath` is a bundle.
struct EditorAssetBundleConfig {
  std::filesystem::path RootPath;
  /// The bundle's name, as in "*_merchant": "*" stands for the entry's name in lower case.
  std::string NamingConvention = "*";
};

/// For tools and tests, which download nothing: finds the bundles in local folders.
class EditorAssetBundlesPathProvider final : public IAssetPathProvider {
 public:
  explicit EditorAssetBundlesPathProvider(const std::vector<EditorAssetBundleConfig>& configs);

  std::optional<std::string> GetPath(const std::string& assetId) const override;
  std::vector<std::string> GetAllPaths() const override;

 private:
  std::map<std::string, std::string> _paths;
};

}  // namespace Zendra::Vantorra::Game
