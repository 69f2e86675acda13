#pragma once

#include <filesystem>
#include <optional>

#include "commons/net/http_client.h"
#include "services/cloud/sdk/callback_queue.h"
#include "services/cloud/sdk/ostra.h"

namespace Zendra::Vantorra::Game {

/// Stands in for the cloud services without leaving the machine. It verifies no identity, takes the assets from the
/// game server, and keeps the analytics events and the player's consent in the data folder.
class LocalCloud final : public Ostra::Application {
 public:
  /// Exists once the terms of service are accepted.
  static constexpr const char* ConsentFile = "terms-accepted";
  static constexpr const char* AnalyticsFile = "analytics.jsonl";

  LocalCloud(IHttpClient& httpClient, std::filesystem::path dataFolder)
      : _httpClient(httpClient), _dataFolder(std::move(dataFolder)) {}

  void Initialize(const std::string&, const std::string&) override { _isActive = true; }
  void Update() override;
  void Suspend() override { _isActive = false; }
  void Activate() override { _isActive = true; }
  std::string ServerProduction() const override;
  std::unique_ptr<Ostra::Session> CreateSession(const Ostra::SessionParameters& parameters) override;

  /// Refuses every session with this code, to try out how the game copes.
  std::optional<Ostra::Session::ErrorCode> ForcedRestoreError;

 private:
  class LocalSession;

  IHttpClient& _httpClient;
  std::filesystem::path _dataFolder;
  CallbackQueue _callbacks;
  bool _isActive = false;
};

}  // namespace Zendra::Vantorra::Game
