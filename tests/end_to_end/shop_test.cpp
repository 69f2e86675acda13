/*
 * Plays the shop by taps on the running game and checks the outcome on the test server's balances.
 * The refill tests take price and goods from the purchase service instead of fixed numbers, so
 * that new offers do not break them. The last test builds the shop screen itself and drives its
 * tabs by published button messages.
 */
#include "foundation/ui/ui_service.h"
#include "platform/assets/assets.h"
#include "screens/shop/shop_screen.h"
#include "services/shops/purchase_service.h"
#include "tests/support/game/game_test.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

constexpr const char* Gold = "currency_soft";
constexpr const char* Gems = "currency_hard";
constexpr const char* Exchanges = "purchase/*/using/*";

class Shop : public GameTest {
 protected:
  static PurchaseModel OfferOf(const std::string& resourceId) {
    return *Service<PurchaseService>().Get(std::nullopt, resourceId);
  }
};

TEST_F(Shop, ADoubleClickRefillsOnce) {
  server.SetBalance(Gems, 1000);
  Start().Tap("MainScreen/Gold").WaitFor("Get more Gold").ScreenshotAtEveryShape("shop/refill");
  const auto [price, goods] = OfferOf(Gold);
  EXPECT_EQ(game->TextOf("Buy/Price"), std::to_string(price.Quantity));

  // The second tap may land while the first purchase is still running; the balances below would
  // show a second charge or delivery.
  game->Tap("Buy").TapAgain().WaitUntilGone("Get more Gold");
  EXPECT_EQ(server.Balance(Gems), 1000 - price.Quantity);
  EXPECT_EQ(server.Balance(Gold), 500 + goods.Quantity);
}

TEST_F(Shop, ARefillNeedsItsPriceAndOutlastsAFailedCall) {
  Start().Tap("MainScreen/Energy").WaitFor("Get more Energy").Screenshot("shop/refill_too_dear");
  EXPECT_FALSE(game->CanTap("Buy"));
  const auto [price, goods] = OfferOf("energy_campaign");

  // Exactly the price is the lowest balance that must enable Buy. The new Start lets the game
  // begin with it.
  server.SetBalance(Gems, price.Quantity);
  Start().Tap("MainScreen/Energy");
  // The fault hits one exchange, so the first tap costs nothing and the same dialog can buy at the
  // second.
  network.Inject(Exchanges, Server::Fault::Status(500));
  game->AllowErrors("Internal Server Error").Tap("Buy").Wait(1);
  EXPECT_EQ(server.Balance(Gems), price.Quantity);

  game->Tap("Buy").WaitUntilGone("Get more Energy");
  EXPECT_EQ(server.Balance(Gems), 0);
  EXPECT_EQ(server.Balance("energy_campaign"), 60 + goods.Quantity);
}

TEST_F(Shop, TheRefillDialogDoesNotOpenWithoutAnOffer) {
  Start();
  EXPECT_ANY_THROW(Service<IUiService>().CreateAndShow(UiId::ResourceRefillDialog));
  EXPECT_FALSE(game->IsOpen(UiId::ResourceRefillDialog));
}

TEST_F(Shop, TheScreensTabsFollowButtonMessages) {
  Start();
  const auto shop = Instantiate(LoadTemplate<ShopScreen>("UI/Shop/ShopScreen"), game->Find("MainScreen"));
  shop->Initialize("Shop");
  const auto selectedTabs = [&] {
    std::string names;
    // Joins the names of the tabs whose page is seen: one name means one open page, an empty text
    // none.
    for (const std::string tab : {"GoldTab", "GemsTab", "EnergyTab"}) names += game->Sees(tab + "/Page") ? tab : "";
    return names;
  };

  game->Tap("GemsTab/Deselected").ScreenshotAtEveryShape("shop/tabs");
  Service<IMessengerService>().Publish(ButtonEventMessage("Other3"));
  EXPECT_EQ(selectedTabs(), "GemsTab");

  game->AllowErrors("Unhandled shop tab index: -1, Tab id: ShopTab0").AllowErrors("ShopTabX");
  for (const char* badId : {"ShopTab0", "ShopTabX"}) {
    // Opens a page first, so that each bad id has one to close.
    game->Tap("EnergyTab/Deselected");
    Service<IMessengerService>().Publish(ButtonEventMessage(badId));
    EXPECT_EQ(selectedTabs(), "") << badId;
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Game::Screens
