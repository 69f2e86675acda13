/*
 * Rolls, sells and refreshes a player's stock at a merchant. Get returns the cached stock or rolls
 * and stores a new one; Purchase and Refresh work on a stock that is already there, so Get has to
 * come first. Both change a local copy, charge the player inside a transaction, write the copy
 * back to the cache and then commit. Cache entries are keyed by player and merchant and live until
 * the restock time.
 */
#include "rules/merchants/player_merchant_handler.h"

#include <fmt/format.h>

#include "commons/collections/lists.h"
#include "commons/guards.h"
#include "rules/loot/rewards_processor.h"

namespace Zendra::Vantorra {

namespace {

TransactionIssuer IssuerFor(const Guid& playerId, const Merchant& merchant) {
  return {Guid::Parse("5ac9877a-2491-46fc-9128-b7325d23e852"), playerId, merchant.Id};
}

std::string StockKey(const Guid& playerId, const std::string& merchantId) {
  return fmt::format("{}:{}", playerId, merchantId);
}

}  // namespace

std::vector<PlayerMerchantItem> PlayerMerchantItemRoller::Roll(int level, const Merchant& merchant) const {
  RewardsProcessor processor(GetNonNull(_lootTables, merchant.GetLootTable(level))->Items, *_random);
  // The new id is how Purchase finds the offer. A refresh rolls new ids, so those of the replaced
  // offers no longer match.
  return Select(processor.Process(1).Rewards.Entries(),
                [](const ResourceQuantity& offer) { return PlayerMerchantItem{{GuidProvider::NewGuid()}, offer}; });
}

std::vector<PlayerResource> PlayerMerchantTransactionHandler::Purchase(const Guid& playerId,
                                                                       const std::string& merchantId,
                                                                       const ResourceQuantity& offer) const {
  const auto merchant = GetNonNull(_merchants, merchantId);
  const std::string& currency = merchant->CurrencyResourceId;
  const TransactionIssuer issuer = IssuerFor(playerId, *merchant);
  // Payment and goods go in one range, so that they are handled as one exchange.
  return _transactions.ExecuteRange(
      {issuer.Withdrawal(currency, GetCost(offer, currency), "Buying " + offer.ResourceId),
       issuer.Deposit(offer.ResourceId, offer.Quantity)});
}

PlayerResource PlayerMerchantTransactionHandler::Refresh(const Guid& playerId, const Merchant& merchant) const {
  const std::string currency = merchant.RefreshResourceId.value_or(merchant.CurrencyResourceId);
  return _transactions.Execute(
      IssuerFor(playerId, merchant).Withdrawal(currency, merchant.RefreshCost, "Refreshing " + merchant.Id));
}

std::int64_t PlayerMerchantTransactionHandler::GetCost(const ResourceQuantity& offer,
                                                       const std::string& currencyResourceId) const {
  // Widening the quantity first keeps the product from overflowing an int: 100,000 units at 50,000
  // come to 5,000,000,000.
  return std::int64_t{offer.Quantity} * GetNonNull(_resources, offer.ResourceId)->GetCostInCurrency(currencyResourceId);
}

PlayerMerchant PlayerMerchantHandler::Get(const std::string& merchantId, const Guid& playerId) const {
  // A stock that is still current is returned as it is, even if the player has gained levels since
  // it was rolled.
  if (const auto stock = FindStock(merchantId, playerId)) return *stock;

  const int level = GetNonNull(_profiles, playerId)->Level;
  const auto merchant = GetNonNull(_merchants, merchantId);
  PlayerMerchant stock{.MerchantId = merchant->Id,
                       .RestockAfter = DateTimeProvider::UtcNow().AddSeconds(merchant->RestockInSeconds),
                       .Items = _itemRoller.Roll(level, *merchant),
                       .Level = level};
  // Without this, Purchase could not find the ids that the caller is about to receive.
  SaveToCache(playerId, stock);
  return stock;
}

PlayerMerchantResult PlayerMerchantHandler::Purchase(const std::string& merchantId, const Guid& playerId,
                                                     const Guid& itemId) const {
  PlayerMerchant stock = *VerifyNotNull(FindStock(merchantId, playerId), "playerMerchant");
  PlayerMerchantItem& item = Single(stock.Items, [&](const PlayerMerchantItem& each) { return each.Id == itemId; });
  if (item.Consumed) throw ArgumentException(fmt::format("Item with id {} is already consumed.", itemId), "itemId");
  // This marks the local copy. The cached offer stays available until SaveToCache below.
  item.Consumed = true;

  const auto change = _transactions.BeginTransaction();
  const auto balances = _transactions.Purchase(playerId, merchantId, item.ResourceQuantity);
  // Saving after the charge and before the commit matters: if the charge throws, the cached offer
  // stays unconsumed, and if the save throws, the charge is not committed.
  SaveToCache(playerId, stock);
  change->Commit();
  return {stock, balances};
}

PlayerMerchantResult PlayerMerchantHandler::Refresh(const std::string& merchantId, const Guid& playerId) const {
  PlayerMerchant stock = *VerifyNotNull(FindStock(merchantId, playerId), "playerMerchant");
  const auto merchant = GetNonNull(_merchants, merchantId);

  const auto change = _transactions.BeginTransaction();
  const PlayerResource balance = _transactions.Refresh(playerId, *merchant);
  // The roll follows the charge, so a refresh that cannot be paid leaves the old offers in place.
  // Consumed offers are replaced along with the rest.
  stock.Items = _itemRoller.Roll(stock.Level, *merchant);
  SaveToCache(playerId, stock);
  change->Commit();
  return {stock, std::vector{balance}};
}

std::optional<PlayerMerchant> PlayerMerchantHandler::FindStock(const std::string& merchantId,
                                                               const Guid& playerId) const {
  const auto stock = _cache.Get<std::optional<PlayerMerchant>>(StockKey(playerId, merchantId));
  // The time is checked here as well, so a stock past its restock time counts as absent even if
  // the cache still returns it.
  return stock && stock->RestockAfter >= DateTimeProvider::UtcNow() ? stock : std::nullopt;
}

void PlayerMerchantHandler::SaveToCache(const Guid& playerId, const PlayerMerchant& stock) const {
  // The lifetime is what remains, not a full period: with a restock after 3600 seconds, a purchase
  // 600 seconds in stores the stock for 3000 more. Buying therefore does not postpone the restock.
  _cache.Set(StockKey(playerId, stock.MerchantId), stock, stock.RestockAfter - DateTimeProvider::UtcNow());
}

}  // namespace Zendra::Vantorra
