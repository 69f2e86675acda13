#pragma once

#include <memory>
#include <optional>
#include <string>

#include "rules/loot/gacha.h"
#include "services/model.h"
#include "services/service_base.h"

namespace Zendra::Vantorra::Game {

class IResourceService;

class GachaModel : public BlueprintModel<Gacha> {
 public:
  using BlueprintModel::BlueprintModel;
};

/// The hero tokens that a pull has won.
struct GachaReward {
  std::string TokenName;
  std::string IconAssetPath;
  int AmountRewardedTokens = 0;
};

class GachaService final : public ServiceBase<Gacha, std::string, GachaModel> {
 public:
  GachaService(ApiGatewayClient& gateway, IResourceService& resourceService);

  Models GetGachas() const { return GetAll(); }
  /// Null when there is none.
  std::shared_ptr<GachaModel> GetGachaByName(const std::string& name) const;
  /// Blocks on the server, which also checks the price. None when the pull gave no tokens.
  std::optional<GachaReward> PurchaseGacha(const GachaModel& model);

 private:
  Task<> FillCacheAsync(Task<Blueprints> blueprints) override;

  ApiGatewayClient& _gateway;
  IResourceService& _resourceService;
};

}  // namespace Zendra::Vantorra::Game
