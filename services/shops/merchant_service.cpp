/*
 * Reads merchants and their stock, and carries out purchases and refreshes. Both of these end in
 * `Apply`, so the local balances are up to date before the caller sees the answer.
 */
#include "services/shops/merchant_service.h"

#include "commons/guards.h"
#include "services/gateway/api_gateway_client.h"
#include "services/resources/resource_service.h"

namespace Zendra::Vantorra::Game {

namespace {

PlayerMerchantResult Apply(PlayerMerchantResult result, IResourceService& resources, AnalyticsEventSource source) {
  // Comes first, so an answer without a merchant leaves the balances alone.
  VerifyNotNull(result.Merchant, "Merchant");
  resources.UpdateWithResults(result.AffectedResources, source);
  return result;
}

}  // namespace

PlayerMerchant MerchantService::GetByResourceId(const std::string& resourceId) const {
  return _gateway.PlayerMerchantClient().GetByResourceId(resourceId);
}

Shared<Merchant> MerchantService::GetMerchant(const std::string& merchantId) const {
  return _gateway.Blueprints().MerchantRepository().Get(merchantId);
}

std::optional<PlayerMerchantResult> MerchantService::Purchase(const PlayerMerchantItem& item,
                                                              const Merchant& merchant) const {
  const ResourceQuantity& offer = item.ResourceQuantity;
  // The price of one unit in the merchant's currency. At 20 a unit, an offer of 5 needs a balance
  // of 100; with 99, `Purchase` returns none.
  const std::int64_t unitPrice =
      _resourceService.CreateOrGet(offer.ResourceId)->Blueprint().GetCostInCurrency(merchant.CurrencyResourceId);
  if (!_resourceService.CanWithdraw(merchant.CurrencyResourceId, unitPrice * offer.Quantity)) return std::nullopt;
  return Apply(_gateway.PlayerMerchantClient().Purchase(merchant.Id, item.Id), _resourceService,
               AnalyticsEventSource::MerchantShop);
}

PlayerMerchantResult MerchantService::Refresh(const std::string& merchantId) const {
  // Unlike `Purchase`, this does not test the balance before it sends the request.
  return Apply(_gateway.PlayerMerchantClient().Refresh(merchantId), _resourceService, AnalyticsEventSource::None);
}

}  // namespace Zendra::Vantorra::Game
