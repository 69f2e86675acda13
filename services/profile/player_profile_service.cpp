/*
 * Loads the player's profile and raises the player's level through the server. `InitializeAsync`
 * has to come first: it creates the `Leveling` object and starts the loading. A level-up then
 * checks the level table and the experience, asks the server on a worker, and stores the
 * resources, the profile and the rewards in that order.
 */
#include "services/profile/player_profile_service.h"

#include <algorithm>

#include "commons/guards.h"
#include "platform/tasks/workers.h"
#include "services/gateway/api_gateway_client.h"
#include "services/resources/resource_service.h"

namespace Zendra::Vantorra::Game {

bool Leveling::IsMaxLevel(int level) const {
  // True for any level at or above the highest entry, and for every level if the table is empty.
  return std::ranges::all_of(_config.Levels, [&](const PlayerLevel& entry) { return level >= entry.Level; });
}

std::int64_t Leveling::GetXpRequired(int level) const {
  return First(_config.Levels, [&](const PlayerLevel& entry) { return entry.Level == level; }).XpRequired;
}

bool Leveling::CanLevelUpPlayer(int level, std::int64_t xpRequired) const {
  // `level` is the target. With entries up to 10, a player at 9 asks for 10, which already counts
  // as the maximum, so 9 is the last level reached.
  return !IsMaxLevel(level) && _resourceService.CanWithdraw(*_resourceService.PlayerExperienceResource(), xpRequired);
}

Task<> Leveling::LevelUpAsync(PlayerProfileModel* model) {
  const int level = model->Loaded().Level;
  // The order matters: `IsMaxLevel` stops the check before `GetXpRequired` looks for an entry
  // beyond the table's end.
  if (_isLevelingUp || IsMaxLevel(level) || !CanLevelUpPlayer(level + 1, GetXpRequired(level + 1))) co_return;

  // Until the new level is stored, a second request would be judged by the old one.
  _isLevelingUp = true;
  // Clears the flag also when the call or a check below throws; otherwise no later level-up could
  // start.
  Subscription busy([this] { _isLevelingUp = false; });
  const auto result = co_await RunOnWorker([this] { return _gateway.PlayerProfileClient().LevelUp(); });
  VerifyNotNull(result.Profile, "Profile");
  VerifyNotNull(result.Rewards, "Rewards");
  _resourceService.UpdateWithResults(result.AffectedResources, AnalyticsEventSource::PlayerLevelUp);
  model->SetPlayerProfile(std::make_shared<PlayerProfile>(*result.Profile));
  // Released once the new level is stored but before the rewards are announced, so a listener to
  // the rewards can already ask for the next level.
  busy.Dispose();
  model->SetLevelUpRewards(result.Rewards);
}

Leveling& PlayerProfileService::Leveling() {
  if (!_leveling) throw InvalidOperationException("The profile service is not initialised.");
  return *_leveling;
}

Task<> PlayerProfileService::InitializeAsync(IResourceService& resourceService,
                                             PlayerLevelingConfig playerLevelingConfig) {
  // Done before the loading starts, so `Leveling()` works while the profile is still on its way.
  // Its `LevelUp` still needs the loaded profile.
  _leveling.emplace(_gateway, resourceService, std::move(playerLevelingConfig));
  return LoadProfileAsync();
}

Task<> PlayerProfileService::LoadProfileAsync() {
  const auto profile = co_await RunOnWorker([this] { return _gateway.PlayerProfileClient().GetPlayerProfile(); });
  _model.SetPlayerProfile(std::make_shared<PlayerProfile>(profile));
}

}  // namespace Zendra::Vantorra::Game
