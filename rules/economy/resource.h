#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commons/date_time.h"
#include "commons/guid.h"
#include "commons/repositories/repository_item.h"

namespace Zendra::Vantorra {

/// The price of one unit in the currency `ResourceId`.
struct ExchangeRate {
  std::string ResourceId;
  int Cost = 0;
};
BOOST_DESCRIBE_STRUCT(ExchangeRate, (), (ResourceId, Cost))

/// The blueprint of anything a player has an amount of: a currency, energy, experience, tokens.
struct Resource : RepositoryItemBase<std::string> {
  static constexpr int DefaultCost = 1000;

  std::string Name;
  std::string Description;
  std::string IconAssetPath;
  /// Minutes per recharge step; below 1 the resource does not recharge.
  std::int64_t RechargeRate = 0;
  std::int64_t RechargeAmount = 1;
  /// Recharge stops at this plus the player's level; below 1 it never stops.
  std::int64_t DefaultCap = 0;
  std::vector<ExchangeRate> ExchangeRates;

  int GetCostInCurrency(std::string_view currencyResourceId) const;
};
BOOST_DESCRIBE_STRUCT(Resource, (RepositoryItemBase<std::string>),
                      (Name, Description, IconAssetPath, RechargeRate, RechargeAmount, DefaultCap, ExchangeRates))

struct ResourceQuantity {
  std::string ResourceId;
  int Quantity = 0;

  bool operator==(const ResourceQuantity&) const = default;
};
BOOST_DESCRIBE_STRUCT(ResourceQuantity, (), (ResourceId, Quantity))

/// One player's balance of one resource.
struct PlayerResource : RepositoryItemBase<> {
  Guid PlayerId;
  std::string ResourceId;
  std::int64_t Amount = 0;
  std::optional<DateTime> LastRecharge;

  /// The moment from which recharge is counted.
  DateTime LastRecharged() const { return LastRecharge.value_or(ModifiedAt.value_or(CreatedAt)); }
};
BOOST_DESCRIBE_STRUCT(PlayerResource, (RepositoryItemBase<>), (PlayerId, ResourceId, Amount, LastRecharge))

struct PlayerResourceConfig {
  static constexpr const char* ConfigKey = "PlayerResourcesConfig";

  std::string SoftCurrencyResourceId = "SoftCurrency";
  std::string PlayerExperienceResourceId = "PlayerExperience";
  std::string XpPotionResourceId = "XpPotion";
  /// A new player's balances.
  std::vector<PlayerResource> DefaultResources = {{.ResourceId = "CampaignEnergy", .Amount = 1000},
                                                  {.ResourceId = "XpPotion", .Amount = 10},
                                                  {.ResourceId = "SoftCurrency", .Amount = 500}};
};
BOOST_DESCRIBE_STRUCT(PlayerResourceConfig, (),
                      (SoftCurrencyResourceId, PlayerExperienceResourceId, XpPotionResourceId, DefaultResources))

}  // namespace Zendra::Vantorra
