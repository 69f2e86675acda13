/*
 * Sells one resource for another at a price that depends on how often the player has bought that
 * day. `Initialize` reads the offers from the configuration and caches the day's counts, `Get`
 * prices an offer, and `Purchase` sends the exchange and stores the new count. The calculator
 * works on the same cache that the counts are written to. Until `Initialize` has finished for the
 * first time, `Get` finds no offer.
 */
#include "services/shops/purchase_service.h"

#include "platform/tasks/workers.h"
#include "services/gateway/api_gateway_client.h"
#include "services/profile/player_profile_service.h"
#include "services/resources/resource_service.h"
#include "services/time/date_time_service.h"

namespace Zendra::Vantorra::Game {

Task<> PurchaseService::Initialize() {
  _calculator.emplace(_gateway.ConfigHandler(), _cache);
  const auto config = _gateway.ConfigHandler().Get<PurchaseConfig>();
  std::vector<std::shared_ptr<PurchaseModel>> models;
  for (const PurchaseTable& table : config.PurchaseTables) {
    // `Get` prices an offer, so one that is used up for the day cannot stop the start-up.
    const PurchaseModel offer{{table.CostResourceId}, table.ResourceForSale};
    // The lambda holds its own copy of the offer, as it runs on a worker. The offers are fetched
    // one after another.
    const auto today = co_await RunOnWorker([this, offer] {
      return _gateway.PurchaseClient().GetCurrentCount(offer.Source.ResourceId, offer.Target.ResourceId);
    });
    StoreCount(offer, today.PurchaseCount);
    models.push_back(std::make_shared<PurchaseModel>(offer));
  }
  // Replaced only when every count has arrived, so a failed request leaves the earlier list in
  // place.
  _models = std::move(models);
}

std::shared_ptr<PurchaseModel> PurchaseService::Get(const std::optional<std::string>& sourceResourceId,
                                                    const std::optional<std::string>& targetResourceId) {
  for (const auto& model : _models) {
    // Offers are tried in the order of the configuration, so with both ids absent the first one is
    // taken.
    if (sourceResourceId && model->Source.ResourceId != *sourceResourceId) continue;
    if (targetResourceId && model->Target.ResourceId != *targetResourceId) continue;
    // The result is written into the shared model, so everyone who holds the pointer sees the new
    // price. If the calculator throws, the model keeps its old one.
    const auto current =
        _calculator->FindAndCreateExchangeCriteria(PlayerId(), model->Source.ResourceId, model->Target.ResourceId);
    *model = {current.Source, current.Target};
    return model;
  }
  return nullptr;
}

bool PurchaseService::CanPurchase(const PurchaseModel& model) const {
  return _resourceService.CanWithdraw(model.Source.ResourceId, model.Source.Quantity);
}

void PurchaseService::Purchase(const PurchaseModel& model) {
  if (!CanPurchase(model)) return;
  // A listener to the balances may close the dialog that owns the model.
  const PurchaseModel offer = model;
  const ExchangeResult result = _gateway.PurchaseClient().Purchase(offer.Source.ResourceId, offer.Target.ResourceId);
  _resourceService.UpdateWithResults(result.AffectedResources, AnalyticsEventSource::MerchantShop);
  // Stores the count from the server's answer instead of adding to the local one. It runs after
  // the balances have changed, so their listeners still find the earlier count.
  StoreCount(offer, result.PurchaseCount);
}

void PurchaseService::StoreCount(const PurchaseModel& model, std::int64_t count) {
  // Counts are kept apart by player and by pair of resources.
  const std::string key =
      PurchasesCacheKeyFactory::GetCacheKey(PlayerId(), model.Source.ResourceId, model.Target.ResourceId);
  _cache.Set(key, count, PurchaseCountLifetime(_dateTimeService.CurrentUtcTime()));
}

Guid PurchaseService::PlayerId() const { return _profileService.PlayerProfileModel().Loaded().Id; }

}  // namespace Zendra::Vantorra::Game
