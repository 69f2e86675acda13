#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

#include "commons/date_time.h"
#include "commons/repositories/repository_item.h"
#include "rules/economy/resource.h"

namespace Zendra::Vantorra {

struct MerchantLootTable {
  int Tier = 0;
  std::string LootTableId;
};
BOOST_DESCRIBE_STRUCT(MerchantLootTable, (), (Tier, LootTableId))

struct Merchant : RepositoryItemBase<std::string> {
  std::string Name;
  std::string Description;
  std::string CurrencyResourceId;
  std::string AssetsId;
  int RestockInSeconds = 0;
  int RefreshCost = 0;
  /// Absent: a refresh is paid in the merchant's currency.
  std::optional<std::string> RefreshResourceId;
  std::vector<MerchantLootTable> LootTables;

  /// The id of the stock table for that level. Every ten levels make a tier.
  const std::string& GetLootTable(int playerLevel) const;
};
BOOST_DESCRIBE_STRUCT(Merchant, (RepositoryItemBase<std::string>),
                      (Name, Description, CurrencyResourceId, AssetsId, RestockInSeconds, RefreshCost,
                       RefreshResourceId, LootTables))

struct PlayerMerchantItem : IdItemBase<> {
  Vantorra::ResourceQuantity ResourceQuantity;
  bool Consumed = false;
};
BOOST_DESCRIBE_STRUCT(PlayerMerchantItem, (IdItemBase<>), (ResourceQuantity, Consumed))

/// A player's current stock at one merchant.
struct PlayerMerchant {
  std::string MerchantId;
  DateTime RestockAfter;
  std::vector<PlayerMerchantItem> Items;
  /// The player level that the stock was rolled for.
  int Level = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerMerchant, (), (MerchantId, RestockAfter, Items, Level))

struct PlayerMerchantResult {
  std::optional<PlayerMerchant> Merchant;
  std::optional<std::vector<PlayerResource>> AffectedResources;
};
BOOST_DESCRIBE_STRUCT(PlayerMerchantResult, (), (Merchant, AffectedResources))

}  // namespace Zendra::Vantorra
