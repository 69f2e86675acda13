#pragma once

#include <optional>
#include <string>

#include "foundation/namespaces.h"
#include "rules/merchants/merchant.h"

namespace Zendra::Vantorra::Game {

class ApiGatewayClient;
class IResourceService;

/// The merchants' stocks. All but `GetMerchant` block on the server, and a result always holds its `Merchant`.
class MerchantService {
 public:
  MerchantService(ApiGatewayClient& gateway, IResourceService& resourceService)
      : _gateway(gateway), _resourceService(resourceService) {}

  /// The stock of the one merchant who sells for that currency.
  PlayerMerchant GetByResourceId(const std::string& resourceId) const;
  Shared<Merchant> GetMerchant(const std::string& merchantId) const;
  /// None, without a request, when the player cannot pay.
  std::optional<PlayerMerchantResult> Purchase(const PlayerMerchantItem& item, const Merchant& merchant) const;
  PlayerMerchantResult Refresh(const std::string& merchantId) const;

 private:
  ApiGatewayClient& _gateway;
  IResourceService& _resourceService;
};

}  // namespace Zendra::Vantorra::Game
