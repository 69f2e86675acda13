#include <atomic>
#include <thread>

#include "commons/collections/lists.h"
#include "rules/loot/gacha.h"
#include "rules/merchants/exchange.h"
#include "rules/merchants/merchant.h"
#include "tests/local_server/server_fixture.h"

namespace Zendra::Vantorra::Server {
namespace {

using Shop = ServerTest;

TEST_F(Shop, AMerchantsStockIsSavedUntilItsRestock) {
  const std::string path = "player/merchant/merchant_gold";
  server.SetBalance(Gold, 1'000'000);
  server.SetBalance(Gems, 1'000'000);
  EXPECT_THROW(Get<Json>(path + "/refresh"), ArgumentNullException);
  EXPECT_EQ(StatusOf("player/merchant/none"), 404);

  const auto stock = Get<PlayerMerchant>(path);
  const PlayerMerchantItem offer = stock.Items.at(0);
  const std::int64_t before = server.Balance(offer.ResourceQuantity.ResourceId);
  const std::string purchase = fmt::format("{}/purchase/{}", path, offer.Id);
  Get<PlayerMerchantResult>(purchase);
  server.Restart();
  EXPECT_EQ(StatusOf(purchase), 400);
  EXPECT_EQ(server.Balance(offer.ResourceQuantity.ResourceId), before + offer.ResourceQuantity.Quantity);
  EXPECT_TRUE(Get<PlayerMerchant>(path).Items.at(0).Consumed);

  const PlayerMerchant refreshed = *Get<PlayerMerchantResult>(path + "/refresh").Merchant;
  EXPECT_FALSE(refreshed.Items.at(0).Consumed);
  server.Advance(stock.RestockAfter - SystemClock::UtcNow());
  EXPECT_EQ(StatusOf(fmt::format("{}/purchase/{}", path, refreshed.Items[0].Id)), 400);
  EXPECT_GT(Get<PlayerMerchant>(path).RestockAfter, stock.RestockAfter);
}

TEST_F(Shop, ExchangePricesRiseUntilMidnight) {
  const PurchaseTable table = Config<PurchaseConfig>().PurchaseTables.at(0);
  const std::string path = fmt::format("purchase/{}/using/{}", table.ResourceForSale.ResourceId, table.CostResourceId);
  server.SetBalance(table.CostResourceId, table.Costs.at(0) + table.Costs.at(1));
  EXPECT_EQ(Get<ExchangeResult>(path).PurchaseCount, 1);
  EXPECT_EQ(Get<ExchangeResult>(path).PurchaseCount, 2);
  EXPECT_EQ(server.Balance(table.CostResourceId), 0);
  EXPECT_EQ(StatusOf(path), 403);

  server.Advance(TimeSpan::FromHours(11.99));
  EXPECT_EQ(Get<Json>(path + "/count").dump(), R"({"PurchaseCount":2})");
  server.Advance(TimeSpan::FromHours(0.01));
  EXPECT_EQ(Get<ExchangeResult>(path + "/count").PurchaseCount, 0);
}

TEST_F(Shop, ConcurrentDrawsNeverOverdraw) {
  const RollCost cost = *Get<Gacha>("gachas/gacha_normal").Cost;
  server.SetBalance(cost.ResourceId, 10 * cost.Amount + 1);
  std::atomic<int> paid = 0, refused = 0, tokensWon = 0;
  {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 12; ++thread) {
      threads.emplace_back([&] {
        for (int draw = 0; draw < 3; ++draw) try {
            const auto loot = Get<LootResults>("gachas/gacha_normal/purchase");
            for (const ResourceQuantity& reward : *loot.Rewards) tokensWon += reward.Quantity;
            ++paid;
          } catch (const ForbiddenException&) {
            ++refused;
          }
      });
    }
  }
  EXPECT_EQ(paid, 10);
  EXPECT_EQ(refused, 26);
  EXPECT_EQ(server.Balance(cost.ResourceId), 1);
  for (const PlayerResource& balance : Get<std::vector<PlayerResource>>("player/resources")) {
    if (balance.ResourceId.starts_with("token_")) tokensWon -= balance.Amount;
  }
  EXPECT_EQ(tokensWon, 0);
}

TEST_F(Shop, APurchaseWhoseAnswerIsLostIsMadeOnce) {
  const RollCost cost = *Get<Gacha>("gachas/gacha_normal").Cost;
  server.SetBalance(cost.ResourceId, 10 * cost.Amount);
  for (const Fault fault :
       {Fault::DropRequest(), Fault::Status(503), Fault::DropAnswer(), Fault::CutShort(), Fault::Rubbish()}) {
    server.Network().Inject("gachas/*/purchase", fault);
    EXPECT_THROW(Get<LootResults>("gachas/gacha_normal/purchase"), Exception);
  }
  EXPECT_EQ(server.Network().Count("gachas/*/purchase"), 5);
  EXPECT_EQ(server.Balance(cost.ResourceId), 7 * cost.Amount);
}

}  // namespace
}  // namespace Zendra::Vantorra::Server
