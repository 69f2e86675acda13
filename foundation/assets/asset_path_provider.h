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
};

/// Knows what the synchronisation has published.
class TelvaneAssetPathProvider final : public IAssetPathProvider {
 public:
  explicit TelvaneAssetPathProvider(IAssetsDownloader& downloader) : _downloader(downloader) {}

  std::optional<std::string> GetPath(const std::string& assetId) const override;
  std::vector<std::string> GetAllPaths() const override;

 private:
  IAssetsDownloader& _downloader;
};

/// For tools and tests, which download nothing: takes the bundles from the folder that the build packed them into.
class EditorAssetBundlesPathProvider final : public IAssetPathProvider {
 public:
  explicit EditorAssetBundlesPathProvider(const std::filesystem::path& folder);

  std::optional<std::string> GetPath(const std::string& assetId) const override;
  std::vector<std::string> GetAllPaths() const override;

 private:
  std::map<std::string, std::string> _paths;
};

}  // namespace Zendra::Vantorra::Game
