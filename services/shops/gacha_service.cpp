/*
 * Finds cached gachas by name and buys them. A purchase asks the server, passes the affected
 * balances to the resource service and then picks the hero tokens out of the rewards.
 */
#include "services/shops/gacha_service.h"

#include "commons/guards.h"
#include "services/gateway/api_gateway_client.h"
#include "services/resources/resource_service.h"

namespace Zendra::Vantorra::Game {

GachaService::GachaService(ApiGatewayClient& gateway, IResourceService& resourceService)
    : ServiceBase(gateway.Blueprints().GachaRepository()), _gateway(gateway), _resourceService(resourceService) {}

std::shared_ptr<GachaModel> GachaService::GetGachaByName(const std::string& name) const {
  for (const auto& gacha : GetAll()) {
    if (gacha->Blueprint().Name == name) return gacha;
  }
  return nullptr;
}

std::optional<GachaReward> GachaService::PurchaseGacha(const GachaModel& model) {
  const auto& cost = model.Blueprint().Cost;
  // A gacha without a cost takes the hard currency source, as does one priced in anything but soft
  // currency.
  const bool isSoft = cost && cost->ResourceId == ResourceType::SoftCurrency;
  const LootResults loot = _gateway.GachaClient().Purchase(model.Id());
  // Checked before the balances are touched, so an answer without rewards changes none of them.
  VerifyNotNull(loot.Rewards, "Rewards");
  _resourceService.UpdateWithResults(loot.AffectedResources,
                                     isSoft ? AnalyticsEventSource::ScMysteryBox : AnalyticsEventSource::HcMysteryBox);

  for (const ResourceQuantity& reward : *loot.Rewards) {
    if (reward.ResourceId.find(ResourceType::HeroToken) == std::string::npos) continue;
    const Resource& token = _resourceService.CreateOrGet(reward.ResourceId)->Blueprint();
    // The first match ends the search: 50 of `currency_soft` followed by 10 of a token gives an
    // amount of 10.
    return GachaReward{token.Name, token.IconAssetPath, reward.Quantity};
  }
  return std::nullopt;
}

Task<> GachaService::FillCacheAsync(Task<Blueprints> blueprints) {
  for (const auto& gacha : co_await blueprints) {
    // Models that are already cached stay, so pointers held by callers remain the cached ones
    // after another fill.
    if (!Get(gacha->Id)) Store(std::make_shared<GachaModel>(gacha->Id, gacha));
  }
}

}  // namespace Zendra::Vantorra::Game
