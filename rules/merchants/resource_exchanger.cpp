/*
 * Runs an exchange as one sequence: lock, price, move the resources, count the purchase, commit.
 * Exchange takes the lock before the calculator reads the count, so that two requests for the same
 * pair cannot both buy at the same price. PerformExchange takes no lock itself and charges the
 * criteria as given.
 */
#include "rules/merchants/resource_exchanger.h"

#include <exception>
#include <utility>

namespace Zendra::Vantorra {

namespace {

// Holds the cache lock for its own lifetime and throws if it cannot get it. Copying is deleted
// because two owners would release the same lock twice.
class PurchaseLock {
 public:
  PurchaseLock(ICache& cache, std::string key) : _cache(cache), _key(std::move(key)) {
    if (!_cache.Lock(_key, _token, TimeSpan::FromSeconds(10)))
      throw InvalidOperationException("Purchase already initiated");
  }
  PurchaseLock(const PurchaseLock&) = delete;

  ~PurchaseLock() {
    try {
      _cache.Release(_key, _token);
    } catch (const std::exception&) {
      // The lock has expired and is someone else's now, or it soon will. The exchange stands either way.
    }
  }

 private:
  ICache& _cache;
  std::string _key;
  // Initialized before the constructor body runs, so it is ready for Lock. Being unique to this
  // holder, it tells this lock from a later one under the same key.
  std::string _token = Guid::NewGuid().ToString();
};

std::vector<Transaction> GenerateTransactions(const ExchangeCriteria& criteria) {
  const TransactionIssuer issuer{Guid::Parse("53d7e889-9ccd-4531-8f04-b91c0437d681"), criteria.PlayerId};
  return {issuer.Withdrawal(criteria.Source.ResourceId, criteria.Source.Quantity),
          issuer.Deposit(criteria.Target.ResourceId, criteria.Target.Quantity)};
}

}  // namespace

ExchangeResult ResourceExchanger::Exchange(const Guid& playerId, const std::string& sourceResourceId,
                                           const std::string& targetResourceId) const {
  // The lock needs a name: a temporary would be released at the end of this statement, before the
  // price is read.
  const PurchaseLock lock(
      _purchaseCache, PurchasesCacheKeyFactory::GetCacheKey(playerId, sourceResourceId, targetResourceId) + "_Lock");
  return PerformExchange(_calculator.FindAndCreateExchangeCriteria(playerId, sourceResourceId, targetResourceId));
}

ExchangeResult ResourceExchanger::PerformExchange(const ExchangeCriteria& criteria) const {
  const auto change = _transactions.BeginTransaction();
  const auto balances = _transactions.ExecuteRange(GenerateTransactions(criteria));
  // Counting before the commit means that a failed increment leaves the exchange uncommitted.
  const std::int64_t count = _purchaseCache.Increment(PurchasesCacheKeyFactory::FromCriteria(criteria), 1,
                                                      PurchaseCountLifetime(DateTimeProvider::UtcNow()), 1);
  change->Commit();
  return {count, balances};
}

ExchangeResult ResourceExchanger::GetCurrentPurchaseCount(const Guid& playerId, const std::string& sourceResourceId,
                                                          const std::string& targetResourceId) const {
  return {_purchaseCache.Get<std::int64_t>(
      PurchasesCacheKeyFactory::GetCacheKey(playerId, sourceResourceId, targetResourceId))};
}

}  // namespace Zendra::Vantorra
