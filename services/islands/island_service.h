#pragma once

#include <optional>
#include <string>

#include "platform/container/service_roles.h"
#include "rules/world/island.h"
#include "services/model.h"
#include "services/service_base.h"

namespace Zendra::Vantorra::Game {

class DungeonService;
class IPlayerProfileService;

class IslandModel : public BlueprintModel<Island> {
 public:
  using BlueprintModel::BlueprintModel;

  bool IsEvent() const { return Blueprint().Type == IslandType::Event; }

  /// As of the service's last check.
  bool IsEventAvailable() const { return _isEventAvailable; }
  void SetIsEventAvailable(bool isAvailable);

  /// Unlike other models' callbacks, this fires before the value is stored.
  ValueChangedCallback<bool> OnEventIslandAvailabilityChange;

 private:
  bool _isEventAvailable = false;
};

/// The islands, and which events are open. Its countdowns follow the device's clock.
class IIslandService : public virtual IServiceBase<std::string, IslandModel> {
 public:
  /// Empty for an island that is not cached.
  virtual std::string GetAssetIdFromIsland(const std::string& islandId) const = 0;
  /// Brings the island's `IsEventAvailable` up to date.
  virtual void VerifyCampaignEventAvailability(IslandModel& island) = 0;
  /// Whether the island's window is open by the server's rule.
  virtual bool VerifyRequirements(const IslandModel& island) const = 0;
  /// The open events, followed by the next one to start.
  virtual Models GetAvailableEventsCampaign() = 0;
  /// None for an event that is over, or has no end.
  virtual std::optional<TimeSpan> GetEventRemainingTime(const IslandModel& island) const = 0;
  /// None unless a known start lies ahead.
  virtual std::optional<TimeSpan> GetStartEventRemainingTime(const IslandModel& island) const = 0;

  static std::string RemainingTimeInStringForm(TimeSpan time);
  static std::string StartTimeInStringForm(TimeSpan time);
};

class IslandService final : public ServiceBase<Island, std::string, IslandModel>,
                            public IIslandService,
                            public IInitializable {
 public:
  using IIslandService::Models;

  IslandService(ApiGatewayClient& gateway, DungeonService& dungeonService, IPlayerProfileService& profileService);

  void Initialize() override { VerifyCampaignEventsAvailability(); }

  std::string GetAssetIdFromIsland(const std::string& islandId) const override;
  void VerifyCampaignEventAvailability(IslandModel& island) override;
  bool VerifyRequirements(const IslandModel& island) const override;
  Models GetAvailableEventsCampaign() override;
  std::optional<TimeSpan> GetEventRemainingTime(const IslandModel& island) const override;
  std::optional<TimeSpan> GetStartEventRemainingTime(const IslandModel& island) const override;

 private:
  Task<> FillCacheAsync(Task<Blueprints> blueprints) override;
  void VerifyCampaignEventsAvailability();
  std::shared_ptr<IslandModel> GetNextCampaignToStart() const;
  std::optional<DateTime> StartDateTime(const IslandModel& island) const;

  DungeonService& _dungeonService;
  IPlayerProfileService& _profileService;
};

}  // namespace Zendra::Vantorra::Game
