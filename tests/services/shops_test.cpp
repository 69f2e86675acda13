/*
 * Exercises the shop services of the client against the fixture's server: currency exchanges,
 * mystery boxes, merchants and the expiring cache they can lean on. Most tests call Start() first,
 * set a balance to exactly what a step needs, and then compare the amounts, the analytics or the
 * requests that result. Pass() moves the clock, on which daily prices and cache lifetimes depend.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/shops/gacha_service.h"
#include "services/shops/loot_table_service.h"
#include "services/shops/merchant_service.h"
#include "services/shops/purchase_service.h"
#include "tests/services/services_fixture.h"

namespace Zendra::Vantorra::Game {

namespace {

using Shops = ServicesFixture;

TEST_F(Shops, TheNextExchangeIsPricedLocallyUntilMidnight) {
  Start();
  auto& purchases = Get<PurchaseService>();
  // Looks the offer up again at each call, because the price of the next exchange changes with
  // purchases, while `first` keeps the opening price as a plain number.
  const auto price = [&] { return purchases.Get(std::nullopt, "energy_campaign")->Source.Quantity; };
  const auto offer = purchases.Get("currency_hard", "energy_campaign");
  const int first = offer->Source.Quantity;
  EXPECT_FALSE(purchases.Get("currency_soft", "energy_campaign"));

  // The same offer is bought twice. The first attempt neither throws nor adds energy; the second,
  // with exactly the price in the balance, adds the target quantity and leaves 0.
  purchases.Purchase(*offer);
  EXPECT_EQ(Amount("energy_campaign"), 60);
  SetBalance("currency_hard", first);
  purchases.Purchase(*offer);
  EXPECT_EQ(Amount("energy_campaign"), 60 + offer->Target.Quantity);
  EXPECT_EQ(Amount("currency_hard"), 0);

  const int second = price();
  EXPECT_GT(second, first);
  // Initializing again must not forget the purchase, or the price would already fall back here.
  // After 11.9 hours it still holds, and after 12.1 hours midnight has passed and the first price
  // applies again.
  Await(purchases.Initialize());
  Pass(TimeSpan::FromHours(11.9));
  EXPECT_EQ(price(), second);
  Pass(TimeSpan::FromHours(0.2));
  EXPECT_EQ(price(), first);
}

TEST_F(Shops, AnExchangeThatIsUsedUpDoesNotStopTheStartUp) {
  // A cached record that is newer than all of the server's is never replaced.
  AddBlueprints("configs.json", R"([{"Id": "PurchaseTables", "CreatedAt": "2999-01-01T00:00:00Z", "Value": {
    "PurchaseTables": [
      {"ResourceForSale": {"ResourceId": "energy_campaign"}, "CostResourceId": "currency_hard",
       "AllowInfinitePurchases": false},
      {"ResourceForSale": {"ResourceId": "XpPotion"}, "CostResourceId": "currency_hard", "Costs": [1]}]}}])");
  // Start() is not called here, so the profile has to be initialized by hand before the purchases.
  // Their Initialize() must then complete although the energy entry has no Costs and forbids
  // infinite purchases, which leaves no price even for a first exchange.
  Await(Get<IPlayerProfileService>().InitializeAsync(Get<IResourceService>(), {}));
  auto& purchases = Get<PurchaseService>();
  Await(purchases.Initialize());
  EXPECT_THROW(purchases.Get(std::nullopt, "energy_campaign"), ForbiddenException);
  EXPECT_TRUE(purchases.Get(std::nullopt, "XpPotion"));
}

TEST_F(Shops, APullNamesItsTokensAndItsCurrency) {
  Start();
  auto& gachas = Get<GachaService>();
  EXPECT_FALSE(gachas.GetGachaByName("wooden chest"));
  const auto chest = gachas.GetGachaByName("Wooden Chest");
  const GachaReward reward = gachas.PurchaseGacha(*chest).value();
  EXPECT_EQ(Amount(Hero(reward.TokenName)->Blueprint().Hero().TokenResourceId), reward.AmountRewardedTokens);
  EXPECT_THAT(TakeAnalytics(),
              ElementsAre(testing::StartsWith("ScMysteryBox Gained"), testing::StartsWith("ScMysteryBox Spent")));
  EXPECT_THROW(gachas.PurchaseGacha(*chest), ForbiddenException);

  SetBalance("currency_hard", 1000);
  gachas.PurchaseGacha(*gachas.GetGachas().at(1));
  // The refused pull above has recorded nothing, otherwise its entry would come first here.
  EXPECT_THAT(TakeAnalytics().at(0), testing::StartsWith("HcMysteryBox"));

  const auto possible = Get<LootTableService>().GetPossibleLoot(chest->Blueprint().LootTableId);
  EXPECT_THAT(Select(possible, &Resource::Name), testing::Contains(reward.TokenName));
  EXPECT_THROW(Get<LootTableService>().GetPossibleLoot("lost"), ItemNotFoundException);
}

TEST_F(Shops, HalfAnAnswerChangesNoBalance) {
  Start();
  SetBalance("currency_soft", 100'000);
  SetBalance("currency_hard", 1000);
  const auto merchantId = Get<MerchantService>().GetByResourceId("currency_soft").MerchantId;
  // One hook serves both calls below, so it removes the keys of both kinds of answer.
  http->Forge = [](Json& answer) {
    answer.erase("Rewards");
    answer.erase("Merchant");
  };
  EXPECT_THROW(Get<GachaService>().PurchaseGacha(*Get<GachaService>().GetGachas().at(0)), ArgumentNullException);
  EXPECT_THROW(Get<MerchantService>().Refresh(merchantId), ArgumentNullException);
  // A complete pull records a Gained and a Spent entry, so an empty list shows that neither half
  // was booked.
  EXPECT_THAT(TakeAnalytics(), IsEmpty());
}

TEST_F(Shops, AMerchantIsAskedOnlyForWhatThePlayerCanPay) {
  Start();
  const auto& merchants = Get<MerchantService>();
  const PlayerMerchant stock = merchants.GetByResourceId("currency_soft");
  const Merchant merchant = *merchants.GetMerchant(stock.MerchantId);
  // Without a rate a unit costs 1000, and this many of them would wrap to 704 in 32 bits.
  SetBalance("currency_soft", 100'000);
  EXPECT_FALSE(merchants.Purchase({.ResourceQuantity = {"PlayerExperience", 4'294'968}}, merchant));
  // A wrapped price of 704 would fit into the balance of 100'000 and cause a request. The refusal
  // has to come before anything is sent.
  EXPECT_EQ(network.Count("player/merchant/*/purchase/*"), 0);

  const PlayerMerchantItem& item = stock.Items.at(0);
  EXPECT_TRUE(merchants.Purchase(item, merchant).value().Merchant->Items.at(0).Consumed);
  EXPECT_EQ(Amount(item.ResourceQuantity.ResourceId), server.Balance(item.ResourceQuantity.ResourceId));
  EXPECT_LT(Amount("currency_soft"), 100'000);

  EXPECT_THROW(merchants.Refresh(merchant.Id), ForbiddenException);
  SetBalance("currency_hard", merchant.RefreshCost);
  EXPECT_FALSE(merchants.Refresh(merchant.Id).Merchant->Items.at(0).Consumed);
  EXPECT_EQ(Amount("currency_hard"), 0);
}

TEST_F(Shops, TheCacheForgetsValuesAndLocksWhenTheyExpire) {
  ICache& cache = Get<ICache>();
  const TimeSpan minute = TimeSpan::FromMinutes(1);
  // A value stored without a lifetime is not kept: reading it gives 0, the default of int, instead
  // of 5.
  cache.Set("undated", 5);
  EXPECT_EQ(cache.Get<int>("undated"), 0);
  // A missing counter starts at the last argument, without the step: 10, then 10 - 2 = 8. After
  // expiry the key is still there but its value counts as 0, so the same call gives 0 + 2 = 2.
  EXPECT_EQ(cache.Increment("count", 2, minute, 10), 10);
  EXPECT_EQ(cache.Decrement("count", 2, minute, 10), 8);
  EXPECT_TRUE(cache.Lock("lock", "mine", minute));
  EXPECT_FALSE(cache.Lock("lock", "yours", minute));
  EXPECT_THROW(cache.Release("lock", "yours"), ArgumentException);
  EXPECT_TRUE(cache.Lock("other", "mine", minute));

  Pass(minute);
  EXPECT_TRUE(cache.ContainsKey("count"));
  EXPECT_EQ(cache.Increment("count", 2, minute, 10), 2);
  // An expired lock can be released by its former owner without an error, and taken by someone
  // else.
  EXPECT_NO_THROW(cache.Release("other", "mine"));
  EXPECT_TRUE(cache.Lock("lock", "yours", minute));
  cache.Release("lock", "yours");
  EXPECT_FALSE(cache.ContainsKey("lock"));
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
