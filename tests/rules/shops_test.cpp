/*
 * Tests two ways to spend resources: buying a merchant's rolled offers and exchanging one resource
 * for another. The Merchants tests fill the blueprint repositories, let Offer bring a stock into
 * being, then purchase or refresh it and compare History. The Exchange tests put a purchase table
 * into the configuration before the calculator is built. Both rely on the fixed clock, for restock
 * times and for the daily reset.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/merchants/player_merchant_handler.h"
#include "rules/merchants/resource_exchanger.h"
#include "tests/rules/rules_fixture.h"

namespace Zendra::Vantorra {

namespace {

class Merchants : public RulesFixture {
 protected:
  Merchants() {
    merchants.Create(WithId("smith", Merchant{.CurrencyResourceId = "gold",
                                              .RestockInSeconds = 60,
                                              .RefreshCost = 2,
                                              .RefreshResourceId = "gem",
                                              .LootTables = {{1, "iron"}, {2, "steel"}}}));
    // The gem rate stands first, so the 15 gold expected for five iron (5 x 3) proves that the
    // merchant's currency picks the rate, not the position.
    Stock("iron", 5, {{"gem", 1}, {"gold", 3}});
    // At 1000 gold a piece this amount would cost 4,294,968,000, which is 704 past 2^32, so a
    // price cut to 32 bits would wrap to 704 and the 1000 gold given below could pay it.
    Stock("steel", 4'294'968, {});
    Give("gold", 1000);
    Give("gem", 10);
  }

  void Stock(const std::string& id, int amount, std::vector<ExchangeRate> rates) {
    resources.Create(WithId(id, Resource{.ExchangeRates = std::move(rates)}));
    lootTables.Create(
        WithId(id, LootTable{.Items = {{.ResourceId = id, .DropValue = 1, .MinAmount = amount, .MaxAmount = amount}}}));
  }

  PlayerMerchantItem Offer() { return handler.Get("smith", player).Items.at(0); }

  JsonMerchantRepository merchants = Blueprints<JsonMerchantRepository>();
  const PlayerMerchantItemRoller roller{lootTables, MT64RandomFactory::Instance()};
  const PlayerMerchantTransactionHandler till{transactions, merchants, resources};
  const PlayerMerchantHandler handler{merchants, profiles, roller, till, cache};
};

TEST_F(Merchants, AnOfferSellsOnce) {
  // No stock exists yet, so this fails on the missing merchant; once Offer has made one, the same
  // unknown item fails with another error.
  EXPECT_ARGUMENT_ERROR(handler.Purchase("smith", player, AsGuid(1)), ArgumentNullException, "playerMerchant");
  const Guid item = Offer().Id;
  EXPECT_THROW(handler.Purchase("smith", player, AsGuid(1)), InvalidOperationException);
  EXPECT_TRUE(handler.Purchase("smith", player, item).Merchant->Items.at(0).Consumed);
  EXPECT_ERROR(handler.Purchase("smith", player, item), ArgumentException,
               fmt::format("Item with id {} is already consumed.", item));
  EXPECT_THAT(History(), ElementsAre("-15 gold: Buying iron", "+5 iron"));
}

TEST_F(Merchants, AHugePriceDoesNotWrapToASmallOne) {
  profiles.All().front().Level = 10;
  EXPECT_THROW(handler.Purchase("smith", player, Offer().Id), NonSufficientResourcesException);
  EXPECT_FALSE(Offer().Consumed);
}

TEST_F(Merchants, ARefreshKeepsTheTierAndTheRestockTime) {
  profiles.All().front().Level = 9;
  const Guid before = Offer().Id;
  // The level rises after the stock was rolled: the refresh must stay with iron, and steel waits
  // for the restock.
  profiles.All().front().Level = 10;
  Advance(TimeSpan::FromSeconds(50));
  EXPECT_EQ(handler.Refresh("smith", player).Merchant->RestockAfter, start.AddSeconds(60));
  EXPECT_NE(Offer().Id, before);
  EXPECT_EQ(Offer().ResourceQuantity.ResourceId, "iron");
  EXPECT_THAT(History(), ElementsAre("-2 gem: Refreshing smith"));

  Advance(TimeSpan::FromSeconds(11));
  EXPECT_EQ(Offer().ResourceQuantity.ResourceId, "steel");
}

TEST_F(Merchants, NothingIsChargedForAStockThatDidNotChange) {
  const Guid item = Offer().Id;
  // Without the loot table the new roll fails, and a refresh that charged first would leave a gem
  // payment in History.
  lootTables.Delete("iron");
  EXPECT_THROW(handler.Refresh("smith", player), ItemNotFoundException);
  cache.FailsToWrite = true;
  EXPECT_THROW(handler.Purchase("smith", player, item), DataAccessException);
  EXPECT_THAT(History(), IsEmpty());
}

class Exchange : public RulesFixture {
 protected:
  const IReadOnlyConfigHandler& Tables() {
    // The flag tells whether the last price repeats: {10, 20} with true costs 10, 20, 20, while
    // {5} with false allows a single purchase. The second energy row has the same pair as the
    // first, which wins, or the price would be 1.
    config.Set(PurchaseConfig{{{{"energy", 50}, "gem", true, {10, 20}},
                               {{"energy", 1}, "gem", true, {1}},
                               {{"gold", 9}, "gem", false, {5}}}});
    return config;
  }

  const ExchangeCriteriaCalculator calculator{Tables(), cache};
  const ResourceExchanger exchanger{transactions, calculator, cache};
};

TEST_F(Exchange, PricesClimbTheLadderAndStartAgainAtMidnight) {
  Give("gem", 100);
  for (const int count : {1, 2, 3}) EXPECT_EQ(exchanger.Exchange(player, "gem", "energy").PurchaseCount, count);
  EXPECT_EQ(Balance("gem"), 50);
  EXPECT_EQ(Balance("energy"), 150);

  // From noon this reaches 23:54 on the same day; the next 0.1 hours land on midnight, where the
  // first price returns.
  Advance(TimeSpan::FromHours(11.9));
  EXPECT_EQ(ToJsonText(exchanger.GetCurrentPurchaseCount(player, "gem", "energy")), R"({"PurchaseCount":3})");
  Advance(TimeSpan::FromHours(0.1));
  EXPECT_EQ(calculator.FindAndCreateExchangeCriteria(player, "gem", "energy").Source.Quantity, 10);
}

TEST_F(Exchange, ARefusalIsNotCountedAndFreesTheLock) {
  EXPECT_ERROR(exchanger.Exchange(player, "gold", "gem"), ArgumentException, "No purchase table found");
  EXPECT_THROW(exchanger.Exchange(player, "gem", "gold"), NonSufficientResourcesException);
  Give("gem", 100);
  // The refused attempt used the same pair, so a lock left behind would block this call, and a
  // counted refusal would use up the table's one price.
  EXPECT_EQ(exchanger.Exchange(player, "gem", "gold").PurchaseCount, 1);
  EXPECT_ERROR(exchanger.Exchange(player, "gem", "gold"), ForbiddenException, "No more purchases allowed");
}

TEST_F(Exchange, ALockBlocksOnlyItsPairAndAFailedReleaseIsNoFailure) {
  Give("gem", 100);
  // The key names the bought resource before the one paid, the reverse of Exchange's arguments.
  cache.Lock(fmt::format("Purchases:{}:gold:gem_Lock", player), "other", TimeSpan::FromSeconds(10));
  EXPECT_ERROR(exchanger.Exchange(player, "gem", "gold"), InvalidOperationException, "Purchase already initiated");
  cache.FailsToRelease = true;
  EXPECT_EQ(exchanger.Exchange(player, "gem", "energy").PurchaseCount, 1);
}

}  // namespace

}  // namespace Zendra::Vantorra
