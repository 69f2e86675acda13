/*
 * Visits the merchant and checks that each purchase or refresh is paid for exactly once, or not at
 * all. The tests set balances and faults on the local server, act through the driver, then compare
 * the server's balances, the number of calls and the cells on screen. Cells are expected in the
 * order of the stock, so the first cell stands for the first item throughout. Other tests cover
 * restocking by time, reuse of the studio and cells, and the text of the restock time.
 */
#include "commons/collections/lists.h"
#include "local_server/realm.h"
#include "platform/input/input.h"
#include "screens/merchant/merchant_dialog.h"
#include "screens/photo_studio/photo_studio.h"
#include "screens/photo_studio/photo_studio_view.h"
#include "services/resources/resource_service.h"
#include "services/shops/merchant_service.h"
#include "tests/support/game/game_test.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

using Server::Fault;

constexpr const char* Gold = "currency_soft";
constexpr const char* Gems = "currency_hard";
// Matches a purchase of any item from any merchant, and serves both to count such calls and to
// make them fail.
constexpr const char* Purchases = "player/merchant/*/purchase/*";

class MerchantVisit : public GameTest {
 protected:
  Driver& Open() { return Start().Tap("MerchantButton").WaitFor("Refresh"); }

  // Returned by value, so a test can keep an old stock or alter it without touching the service's
  // own.
  static PlayerMerchant Stock() { return Service<MerchantService>().GetByResourceId(Gold); }
  static std::int64_t PriceOf(const PlayerMerchantItem& item) {
    const auto& [id, quantity] = item.ResourceQuantity;
    // The quantity is widened before it is multiplied, because the product can exceed 32 bits.
    return std::int64_t{quantity} * Service<IResourceService>().CreateOrGet(id)->Blueprint().GetCostInCurrency(Gold);
  }

  // Looked up anew on each call, since a refresh or restock can change which cells there are.
  std::vector<Ref<ShopItemView>> Cells() const { return game->Find("Stock")->GetComponentsInChildren<ShopItemView>(); }
  Ref<SceneObject> Cell(std::size_t index) const { return &Cells().at(index)->Owner(); }

  // Compares ids in order as well as in number, which is what lets Cell(0) be used for
  // Items.at(0).
  void ExpectTheServersStock() const {
    EXPECT_EQ(Select(Cells(), [](const auto& cell) { return cell->PlayerShopItem().Id; }),
              Select(Stock().Items, &PlayerMerchantItem::Id));
  }
};

TEST_F(MerchantVisit, ADoubleClickOnBuyBuysTheItemOnce) {
  server.SetBalance(Gold, 3000);
  Open().Wait(1).ScreenshotAtEveryShape("merchant/stock");
  ExpectTheServersStock();
  const auto item = Stock().Items.at(0);
  const auto owned = server.Balance(item.ResourceQuantity.ResourceId);

  game->Tap(Cell(0)).WaitFor("Buy").ScreenshotAtEveryShape("merchant/confirmation");
  EXPECT_EQ(game->TextOf("Buy/Price"), std::to_string(PriceOf(item)));
  EXPECT_EQ(game->TextOf("PurchaseConfirmationDialog/Owned"), "You own: " + std::to_string(owned));
  // The first tap on More takes the heading away and the second brings it back, so Buy is tapped
  // with the dialog as it first opened.
  game->Tap("Finds/More").WaitUntilGone("Also worth finding").Wait(0.4).Screenshot("merchant/confirmation_unfolded");
  game->Tap("Finds/More").WaitFor("Also worth finding").Tap("Buy").TapAgain();

  EXPECT_EQ(network.Count(Purchases), 1);
  EXPECT_EQ(server.Balance(Gold), 3000 - PriceOf(item));
  EXPECT_EQ(server.Balance(item.ResourceQuantity.ResourceId), owned + item.ResourceQuantity.Quantity);
  EXPECT_FALSE(game->IsOpen(UiId::PurchaseConfirmationDialog));
  game->WaitFor("Sold").Wait(0.3).Screenshot("merchant/sold");
  EXPECT_FALSE(game->CanTap(Cell(0)));
}

// On a player's machine the purchase holds up the frame, so that taps made meanwhile come in together after it.
TEST_F(MerchantVisit, TapsThatComeInWhileAPurchaseClosesGoNowhere) {
  server.SetBalance(Gold, 3000);
  Open().Tap(Cell(0)).WaitFor("Buy");
  // Kept as a bare point, because the button is gone by the time the later taps are judged.
  const Vec2 buy = ScreenReader().Find("Buy").Point;
  for (int tap = 0; tap < 3; ++tap) {
    // Posted straight to the input with no step in between, so that all three pairs wait for the
    // same frame.
    SystemOf<Input>().Post({Input::Action::Kind::Press, buy});
    SystemOf<Input>().Post({Input::Action::Kind::Release, buy});
  }
  game->Step().Jump(1).Wait(1);
  EXPECT_EQ(network.Count(Purchases), 1);
  EXPECT_FALSE(game->IsOpen(UiId::PurchaseConfirmationDialog));

  const auto cells = Cells();
  const auto under = Input::HitUi(buy);
  // Shows that the test can fail: once the dialog is gone, the point lies over a cell with a
  // different item. Over empty space the spare taps would go nowhere anyway.
  ASSERT_TRUE(under && std::ranges::any_of(cells,
                                           [&](const auto& cell) {
                                             return under->IsWithin(cell->Owner()) &&
                                                    cell->PlayerShopItem().Id != Stock().Items.at(0).Id;
                                           }))
      << "the tap would have opened another item";
  // The same point works again later, so taps are held off only while the purchase closes.
  game->TapAt(buy).WaitFor("Buy");
}

TEST_F(MerchantVisit, TheExactPriceIsEnoughAndAFailedCallChangesNothing) {
  // This first start only serves to learn the price, which the balances below are built on.
  Start();
  const auto price = PriceOf(Stock().Items.at(0));
  server.SetBalance(Gold, price - 1);
  Open()
      .Tap(Cell(0))
      .WaitFor("Buy")
      .TapOver("Buy")
      .Screenshot("merchant/too_dear")
      .Screenshot("merchant/too_dear_large", {1920, 1080});
  // One coin short, the tap on Buy does not even reach the server.
  EXPECT_EQ(network.Count(Purchases), 0);

  server.SetBalance(Gold, price);
  // Only the first purchase meets the fault, so the second attempt can show that the item and the
  // money were left as they were.
  network.Inject(Purchases, Fault::Status(500));
  Open().AllowErrors("Internal Server Error").Tap(Cell(0)).Tap("Buy").WaitUntilGone("Buy");
  EXPECT_EQ(server.Balance(Gold), price);
  game->Tap(Cell(0)).Tap("Buy").WaitFor("Sold");
  EXPECT_EQ(server.Balance(Gold), 0);
}

TEST_F(MerchantVisit, APriceBeyond32BitsCannotBePaid) {
  Start();
  PlayerMerchant stock = Stock();
  stock.Items.at(0).ResourceQuantity.Quantity = std::numeric_limits<int>::max();
  // Written straight into the server's store before the merchant is opened, so that the dialog
  // receives the altered stock.
  server.Transact([&](Server::Realm& realm) {
    realm.Store.MerchantStocks.Set(fmt::format("{}:{}", server.PlayerId(), stock.MerchantId), stock);
  });
  game->Tap("MerchantButton").WaitFor("Refresh").Tap(Cell(0)).WaitFor("Buy").Wait(0.5);
  // Makes sure that the price really leaves the 32-bit range. At a unit cost of 2 it would be
  // 4294967294, which wraps to -2 in 32 bits and would pass for affordable.
  ASSERT_GT(PriceOf(stock.Items[0]), std::numeric_limits<int>::max());
  EXPECT_EQ(game->TextOf("Buy/Price"), std::to_string(PriceOf(stock.Items[0])));
  EXPECT_FALSE(game->CanTap("Buy"));
}

TEST_F(MerchantVisit, ARefreshIsPaidOnceAndOnlyWhenAffordable) {
  // A refresh costs 20. The failed one leaves 59, the double tap pays once and leaves 39, the next
  // leaves 19, and the last is refused for being 1 short.
  server.SetBalance(Gems, 59);
  Open();
  const auto firstItem = Stock().Items.at(0).Id;
  network.Inject("player/merchant/*/refresh", Fault::Status(500));
  game->AllowErrors("Error while try").Tap("Refresh").Wait(1);
  ExpectTheServersStock();

  game->Tap("Refresh").TapAgain().Wait(1);
  EXPECT_EQ(server.Balance(Gems), 39);
  EXPECT_NE(Stock().Items.at(0).Id, firstItem);
  ExpectTheServersStock();

  game->Tap("Refresh").Wait(1).Tap("Refresh").WaitUntil([&] { return game->Sees("Not enough resources!"); });
  EXPECT_EQ(server.Balance(Gems), 19);
}

TEST_F(MerchantVisit, ARestockClosesTheConfirmationAndLeavesEveryNewCellInReach) {
  Open();
  // A moment may pass between the making of the stock and this check, which is enough to turn 4 h
  // 0 min into 3 h 59 min.
  EXPECT_THAT(game->TextOf("RestockTime"), testing::AnyOf("4 h 0 min", "3 h 59 min"));
  // Jumps one second past the four hours, then waits a little longer than the dialog's own
  // threshold so that it fetches the new stock.
  const auto awaitRestock = [&] { game->Jump(4 * 3600 + 1).Wait(MerchantDialog::RefreshTimeThreshold + 1); };
  game->Tap(Cell(0)).WaitFor("Buy");

  // Raised before the restock, so that the new stock is drawn for level 15.
  server.SetPlayerLevel(15);
  awaitRestock();
  EXPECT_FALSE(game->IsOpen(UiId::PurchaseConfirmationDialog));
  ExpectTheServersStock();

  // Eight cells fit without scrolling, and about half the stocks of this level have nine.
  for (int tries = 0; tries < 12 && Cells().size() <= 8; ++tries) awaitRestock();
  // With about one stock in two having nine cells, thirteen restocks in a row without one come up
  // about once in 8000 runs.
  ASSERT_GT(Cells().size(), 8u);
  game->Screenshot("merchant/large_stock");
  // Index 8 is the ninth cell, the first that does not fit, so it has to be dragged into reach.
  game->Drag("Stock", {-500, 0}).Wait(1);
  EXPECT_TRUE(game->CanTap(Cell(8)));
  game->Screenshot("merchant/scrolled").Tap(Cell(8)).WaitFor("Buy");
  EXPECT_EQ(network.Count(Purchases), 0);
}

TEST_F(MerchantVisit, EveryWayOutGivesBackTheStudioAndTheCells) {
  const auto studio = [&] { return game->Find("Stall/Merchant")->GetComponent<PhotoStudioView>()->PhotoStudio(); };
  Open();
  // Kept to be compared after every way out. A studio or cell that was not given back would be
  // replaced by another at the next opening.
  const auto firstStudio = studio();
  const auto firstCells = Cells();
  const std::function<void()> waysOut[] = {
      [&] { game->Tap("MerchantDialog/Back"); },
      [&] { game->Back(); },
      [&] {
        // This way starts with the confirmation on top, and a single key press must still end with
        // the merchant gone.
        game->Tap(Cell(0)).WaitFor("Buy");
        SystemOf<Input>().Post({Input::Action::Kind::Backspace});
      },
  };
  for (const auto& leave : waysOut) {
    leave();
    game->WaitUntilGone("MerchantDialog").Tap("MerchantButton").WaitFor("Refresh");
    EXPECT_EQ(studio(), firstStudio);
    // The same cells have to return, but they may be handed out in a different order.
    EXPECT_THAT(Cells(), testing::UnorderedElementsAreArray(firstCells));
    ExpectTheServersStock();
  }
}

TEST_F(MerchantVisit, AStockThatCannotBeFetchedLeavesTheMainScreenUsable) {
  network.Inject("player/merchant/*", Fault::Status(500));
  Start().AllowErrors("Internal Server Error").Tap("MerchantButton").Wait(1);
  EXPECT_FALSE(game->IsOpen(UiId::MerchantDialog));
  // The second tap fetches the stock again, so a failed visit does not block the next one.
  game->Tap("MerchantButton").WaitFor("Refresh");
}

TEST(RestockTime, ShowsHoursOnlyWhenThereAreAny) {
  // Minutes are cut, not rounded, so 59.9 gives 59. 1500 minutes are 25 hours and show as 1 h,
  // since whole days are dropped, and a time already past shows as 0 min.
  const std::pair<double, const char*> cases[] = {
      {65, "1 h 5 min"}, {59.9, "59 min"}, {1500, "1 h 0 min"}, {-3, "0 min"}};
  for (const auto& [minutes, text] : cases) EXPECT_EQ(FormatRestockTime(TimeSpan::FromMinutes(minutes)), text);
}

}  // namespace
}  // namespace Zendra::Vantorra::Game::Screens
