#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "commons/net/http_client.h"
#include "foundation/assets/cloud_assets.h"
#include "services/cloud/sdk/callback_queue.h"

namespace Zendra::Vantorra::Game {

/// Keeps the game server's downloadable files in a folder. A copy is stored under its hash and name, so one that was
/// damaged on the disk is recognised, dropped and fetched again.
class AssetCache final : public Ostra::Assets {
 public:
  AssetCache(IHttpClient& httpClient, std::filesystem::path folder, CallbackQueue& callbacks)
      : _httpClient(httpClient), _folder(std::move(folder)), _callbacks(callbacks) {}

  void RemoveObsoleteAssets(std::function<void(const Names&)> onComplete, FailureHandler onFailure) override;
  void LoadMetadata(const Names& names, std::function<void(const Catalogue&)> onSuccess,
                    FailureHandler onFailure) override;
  void Load(const Names& names, std::function<void(const Paths&)> onSuccess, FailureHandler onFailure,
            std::function<void(double, double)> onProgress) override;

  std::string GetChecksum(const std::string& name) override;
  std::string Get(const std::string& name) override;
  Names GetCachedNames() override;

 private:
  template <class Result>
  void Answer(std::function<Result()> work, std::function<void(const Result&)> onSuccess, FailureHandler onFailure);
  Catalogue FetchCatalogue(const Names& names);
  void Download(const Info& entry, const DownloadProgress& progress);
  /// From name to hash. Read with the lock held.
  std::map<std::string, std::string>& Verified();
  std::filesystem::path FileOf(const std::string& name, const std::string& hash) const;

  IHttpClient& _httpClient;
  const std::filesystem::path _folder;
  CallbackQueue& _callbacks;
  std::mutex _mutex;
  std::optional<std::map<std::string, std::string>> _verified;
};

}  // namespace Zendra::Vantorra::Game
