#pragma once

#include <cstdint>
#include <optional>

#include "platform/tasks/task.h"
#include "services/profile/player_profile_model.h"

namespace Zendra::Vantorra::Game {

class ApiGatewayClient;
class IResourceService;

/// Asks the server for the player's next level once the experience is there.
class Leveling {
 public:
  Leveling(ApiGatewayClient& gateway, IResourceService& resourceService, PlayerLevelingConfig config)
      : _gateway(gateway), _resourceService(resourceService), _config(std::move(config)) {}

  bool IsMaxLevel(int level) const;
  std::int64_t GetXpRequired(int level) const;
  /// Whether the player can rise to `level`. The highest configured level is never reached.
  bool CanLevelUpPlayer(int level, std::int64_t xpRequired) const;
  /// At most one level a call. A call made while another waits for the server does nothing.
  Task<> LevelUp(PlayerProfileModel& model) { return LevelUpAsync(&model); }

 private:
  Task<> LevelUpAsync(PlayerProfileModel* model);

  ApiGatewayClient& _gateway;
  IResourceService& _resourceService;
  PlayerLevelingConfig _config;
  bool _isLevelingUp = false;
};

class IPlayerProfileService {
 public:
  virtual ~IPlayerProfileService() = default;

  virtual Game::PlayerProfileModel& PlayerProfileModel() = 0;
  /// Exists from `InitializeAsync` on.
  virtual Game::Leveling& Leveling() = 0;
  /// Loads the profile.
  virtual Task<> InitializeAsync(IResourceService& resourceService, PlayerLevelingConfig playerLevelingConfig) = 0;
  /// Levels the player up once, if that is due.
  virtual Task<> CheckPlayerProgress() = 0;
};

class PlayerProfileService final : public IPlayerProfileService {
 public:
  explicit PlayerProfileService(ApiGatewayClient& gateway) : _gateway(gateway) {}

  Game::PlayerProfileModel& PlayerProfileModel() override { return _model; }
  Game::Leveling& Leveling() override;
  Task<> InitializeAsync(IResourceService& resourceService, PlayerLevelingConfig playerLevelingConfig) override;
  Task<> CheckPlayerProgress() override { return Leveling().LevelUp(_model); }

 private:
  Task<> LoadProfileAsync();

  ApiGatewayClient& _gateway;
  Game::PlayerProfileModel _model;
  std::optional<Game::Leveling> _leveling;
};

}  // namespace Zendra::Vantorra::Game
