#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/namespaces.h"
#include "platform/tasks/task.h"
#include "rules/merchants/exchange_pricing.h"

namespace Zendra::Vantorra::Game {

class ApiGatewayClient;
class DateTimeService;
class IPlayerProfileService;
class IResourceService;

/// An offer: the player pays `Source` and gets `Target`.
struct PurchaseModel {
  ResourceQuantity Source;
  ResourceQuantity Target;
};

/// Exchanges resources, and prices the next exchange from the day's count without asking the server.
class PurchaseService {
 public:
  PurchaseService(ApiGatewayClient& gateway, IPlayerProfileService& profileService, IResourceService& resourceService,
                  ICache& cache, const DateTimeService& dateTimeService)
      : _gateway(gateway),
        _profileService(profileService),
        _resourceService(resourceService),
        _cache(cache),
        _dateTimeService(dateTimeService) {}

  /// Fetches today's counts.
  Task<> Initialize();
  /// The first such offer at its current price; null when there is none. An absent id matches any. An offer that is
  /// used up for the day is a `ForbiddenException`.
  std::shared_ptr<PurchaseModel> Get(const std::optional<std::string>& sourceResourceId,
                                     const std::optional<std::string>& targetResourceId);
  bool CanPurchase(const PurchaseModel& model) const;
  /// Blocks on the server, unless the player cannot pay. The offer keeps its price until the next `Get`.
  void Purchase(const PurchaseModel& model);

 private:
  void StoreCount(const PurchaseModel& model, std::int64_t count);
  Guid PlayerId() const;

  ApiGatewayClient& _gateway;
  IPlayerProfileService& _profileService;
  IResourceService& _resourceService;
  ICache& _cache;
  const DateTimeService& _dateTimeService;
  std::vector<std::shared_ptr<PurchaseModel>> _models;
  std::optional<ExchangeCriteriaCalculator> _calculator;
};

}  // namespace Zendra::Vantorra::Game
