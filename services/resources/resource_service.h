/*
 * Gives other services one place to look up balances, test whether they cover a price and apply
 * the server's answers. Callers usually go from `CanWithdraw` to a request and then to
 * `UpdateWithResults`. `IServiceBase` is a virtual base on both sides, so the lookups that
 * `ServiceBase` implements also serve callers that hold an `IResourceService`.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/analytics_loggers.h"
#include "services/resources/resource_model.h"
#include "services/resources/resource_recharger.h"
#include "services/service_base.h"

namespace Zendra::Vantorra::Game {

class IPlayerProfileService;

/// The player's balances. Every change that the server reports passes through here.
class IResourceService : public virtual IServiceBase<std::string, ResourceModel> {
 public:
  virtual std::shared_ptr<ResourceModel> SoftCurrencyResource() = 0;
  virtual std::shared_ptr<ResourceModel> PlayerExperienceResource() = 0;
  virtual std::shared_ptr<ResourceModel> XpPotionResource() = 0;

  /// Takes an answer's `AffectedResources`, which must be present.
  virtual void UpdateWithResults(const std::optional<std::vector<PlayerResource>>& playerResources,
                                 AnalyticsEventSource source) = 0;

  // Can add to the cache, because `CreateOrGet` stores a model for an id it has not seen; hence it
  // is not const.
  bool CanWithdraw(const std::string& resourceId, std::int64_t amount) {
    return CanWithdraw(*CreateOrGet(resourceId), amount);
  }
  // Compares with the local amount only, and an exact match is enough: a balance of 100 covers 100
  // but not 101.
  static bool CanWithdraw(const ResourceModel& resource, std::int64_t amount) { return resource.Amount() >= amount; }
};

/// Caps depend on the player's level, so the profile must be loaded before this cache is filled.
class ResourceService final : public ServiceBase<Resource, std::string, ResourceModel>, public IResourceService {
 public:
  ResourceService(ApiGatewayClient& gateway, IPlayerProfileService& profileService, IResourceAnalytics& analytics,
                  PlayerResourceCache& reportedBalances, const DateTimeService& dateTimeService);

  // The id comes from the configuration, not from the constants in `ResourceType`. The same holds
  // for the two getters below.
  std::shared_ptr<ResourceModel> SoftCurrencyResource() override {
    return CreateOrGet(Config().SoftCurrencyResourceId);
  }
  std::shared_ptr<ResourceModel> PlayerExperienceResource() override {
    return CreateOrGet(Config().PlayerExperienceResourceId);
  }
  std::shared_ptr<ResourceModel> XpPotionResource() override { return CreateOrGet(Config().XpPotionResourceId); }
  void UpdateWithResults(const std::optional<std::vector<PlayerResource>>& playerResources,
                         AnalyticsEventSource source) override;

 private:
  Task<> FillCacheAsync(Task<Blueprints> blueprints) override;
  const PlayerResourceConfig& Config();
  void RefreshReportedBalances();

  ApiGatewayClient& _gateway;
  IResourceAnalytics& _analytics;
  // Owned by the caller; each refresh overwrites the whole struct.
  PlayerResourceCache& _reportedBalances;
  // Shares ownership of the models registered with it, and its destructor cancels the recharge
  // loop.
  ResourceRecharger _recharger;
  // Empty until the first call of `Config`, which is why that method is not const.
  std::optional<PlayerResourceConfig> _config;
};

}  // namespace Zendra::Vantorra::Game
