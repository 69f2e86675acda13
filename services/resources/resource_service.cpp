/*
 * Keeps the models of the player's balances in step with the server. Filling the cache joins
 * blueprints with fetched records and hands each model to the recharger. Later answers arrive as
 * lists of records; each one replaces its model's record, then the reported balances are rebuilt,
 * then the change is logged.
 */
#include "services/resources/resource_service.h"

#include "commons/guards.h"
#include "services/gateway/api_gateway_client.h"
#include "services/profile/player_profile_service.h"

namespace Zendra::Vantorra::Game {

ResourceService::ResourceService(ApiGatewayClient& gateway, IPlayerProfileService& profileService,
                                 IResourceAnalytics& analytics, PlayerResourceCache& reportedBalances,
                                 const DateTimeService& dateTimeService)
    : ServiceBase(gateway.Blueprints().ResourceRepository()),
      _gateway(gateway),
      _analytics(analytics),
      _reportedBalances(reportedBalances),
      _recharger(gateway, profileService.PlayerProfileModel(), dateTimeService) {}

void ResourceService::UpdateWithResults(const std::optional<std::vector<PlayerResource>>& playerResources,
                                        AnalyticsEventSource source) {
  for (const PlayerResource& record : *VerifyNotNull(playerResources, "playerResources")) {
    const auto model = CreateOrGet(record.ResourceId);
    // Must be worked out before the new record is set, while `Amount` still gives the old balance:
    // 100 followed by 130 is a gain, 100 followed by 80 is not. A first record counts as a gain.
    const bool isGain = !model->PlayerResource() || record.Amount > model->Amount();
    model->SetPlayerResource(std::make_shared<PlayerResource>(record));
    // Done before logging, so the reported balances already include this record when the event
    // goes out.
    RefreshReportedBalances();
    _analytics.LogResourceChanged(*model, isGain ? ResourceChangeType::Gained : ResourceChangeType::Spent,
                                  CurrencyChangedCategory::None, source);
  }
}

Task<> ResourceService::FillCacheAsync(Task<Blueprints> blueprints) {
  const auto request = _gateway.PlayerResourcesClient().GetPlayerResourcesAsync();
  // The repository read and the request overlap; `Result` is read only after both have finished.
  co_await WhenAll({WithoutValue(blueprints), WithoutValue(request)});
  const auto balances = request.Result();
  for (const auto& resource : blueprints.Result()) {
    const auto model = std::make_shared<ResourceModel>(resource->Id, resource,
                                                       FindRecord(balances, &PlayerResource::ResourceId, resource->Id));
    // Does nothing for a resource that does not recharge. Others are recharged here, before the
    // cache can hand them out.
    _recharger.TryRegister(model);
    Store(model);
  }
}

const PlayerResourceConfig& ResourceService::Config() {
  // Read on first use and then kept for the life of the service.
  if (!_config) _config = _gateway.ConfigHandler().Get<PlayerResourceConfig>();
  return *_config;
}

void ResourceService::RefreshReportedBalances() {
  const auto amountOf = [this](const std::string& id) {
    // `Get` rather than `CreateOrGet`: a resource that is not cached counts as 0 and no model is
    // made for it.
    const auto model = Get(id);
    return model ? model->Amount() : 0;
  };
  _reportedBalances = {.CampaignEnergy = amountOf(ResourceType::CampaignEnergy),
                       .PlayerExperience = amountOf(Config().PlayerExperienceResourceId),
                       .HardCurrency = amountOf(ResourceType::HardCurrency),
                       .SoftCurrency = amountOf(ResourceType::SoftCurrency)};
}

}  // namespace Zendra::Vantorra::Game
