#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/math/random.h"
#include "commons/repositories/cache.h"
#include "rules/blueprint_repositories.h"
#include "rules/economy/transaction_handler.h"

namespace Zendra::Vantorra {

/// Rolls a merchant's offers, without pity or claims.
class PlayerMerchantItemRoller {
 public:
  PlayerMerchantItemRoller(IReadOnlyLootTableRepository& lootTables, IRandomFactory& randomFactory)
      : _lootTables(lootTables), _random(randomFactory.Create()) {}

  std::vector<PlayerMerchantItem> Roll(int level, const Merchant& merchant) const;

 private:
  IReadOnlyLootTableRepository& _lootTables;
  std::unique_ptr<IRandom> _random;
};

/// Charges for a merchant's offers and refreshes.
class PlayerMerchantTransactionHandler {
 public:
  PlayerMerchantTransactionHandler(const TransactionHandler& transactions, IReadOnlyMerchantRepository& merchants,
                                   IReadOnlyResourceRepository& resources)
      : _transactions(transactions), _merchants(merchants), _resources(resources) {}

  std::vector<PlayerResource> Purchase(const Guid& playerId, const std::string& merchantId,
                                       const ResourceQuantity& offer) const;
  PlayerResource Refresh(const Guid& playerId, const Merchant& merchant) const;
  std::int64_t GetCost(const ResourceQuantity& offer, const std::string& currencyResourceId) const;

  [[nodiscard]] std::unique_ptr<IRepositoryTransaction> BeginTransaction() const {
    return _transactions.BeginTransaction();
  }

 private:
  const TransactionHandler& _transactions;
  IReadOnlyMerchantRepository& _merchants;
  IReadOnlyResourceRepository& _resources;
};

/// Keeps each player's stock at each merchant in a cache, until it is due to be restocked.
class PlayerMerchantHandler {
 public:
  PlayerMerchantHandler(IReadOnlyMerchantRepository& merchants, IPlayerProfileRepository& profiles,
                        const PlayerMerchantItemRoller& itemRoller,
                        const PlayerMerchantTransactionHandler& transactions, ICache& cache)
      : _merchants(merchants),
        _profiles(profiles),
        _itemRoller(itemRoller),
        _transactions(transactions),
        _cache(cache) {}

  /// Only this rolls a stock when there is none.
  PlayerMerchant Get(const std::string& merchantId, const Guid& playerId) const;
  PlayerMerchantResult Purchase(const std::string& merchantId, const Guid& playerId, const Guid& itemId) const;
  /// Replaces the offers for a price. The stock keeps its level and its restock time.
  PlayerMerchantResult Refresh(const std::string& merchantId, const Guid& playerId) const;

 private:
  std::optional<PlayerMerchant> FindStock(const std::string& merchantId, const Guid& playerId) const;
  void SaveToCache(const Guid& playerId, const PlayerMerchant& stock) const;

  IReadOnlyMerchantRepository& _merchants;
  IPlayerProfileRepository& _profiles;
  const PlayerMerchantItemRoller& _itemRoller;
  const PlayerMerchantTransactionHandler& _transactions;
  ICache& _cache;
};

}  // namespace Zendra::Vantorra
