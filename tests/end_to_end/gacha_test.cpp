/*
 * Plays through the chest screens end to end: a test sets balances on the server double, starts
 * the game, taps its way to a purchase and compares what the panels show with what the server then
 * holds. Balances and purchase calls are checked alongside the screen, because a label alone can't
 * tell one draw from two. The tests depend on prices of 500 soft and 100 hard currency and on wins
 * of 5 and 15 tokens. The drop chances at the end are computed directly, without a running game.
 */
#include "commons/text.h"
#include "foundation/pools/pool_service.h"
#include "platform/ui/label.h"
#include "screens/gacha/drop_chances.h"
#include "screens/gacha/gacha_result_loot_presenter.h"
#include "screens/photo_studio/photo_studio.h"
#include "screens/photo_studio/photo_studio_view.h"
#include "services/shops/gacha_service.h"
#include "tests/support/game/game_test.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

using Server::Fault;

// The star takes the place of the chest's id, so one pattern counts calls for both chests and also
// picks the calls that get a fault.
constexpr const char* Draws = "gachas/*/purchase";

class Gachas : public GameTest {
 protected:
  // Calls Start itself, so balances are set before it. It ends on the chest's own screen with the
  // purchase button in view.
  Driver& Open(const std::string& gachaButton) {
    return Start().Tap("GachaButton").Tap(gachaButton).WaitFor("GachaPurchaseButton");
  }

  /// The server's balance of the hero whom the result panel names.
  std::int64_t TokensOfShownHero() { return server.Balance("token_" + ToLower(game->TextOf("Result/Name"))); }
};

TEST_F(Gachas, TheWoodenChestTakesExactlyItsPriceAndShowsWhatItPaid) {
  // Exactly one wooden chest's price, so the balance of 0 further down proves that one draw was
  // paid in full.
  server.SetBalance("currency_soft", 500);
  Start().Tap("GachaButton").WaitFor("Royal Chest").ScreenshotAtEveryShape("gacha/hub");
  EXPECT_EQ(game->TextOf("Normal/Cost"), "500");
  EXPECT_EQ(game->TextOf("Fancy/Cost"), "100");

  game->Tap("NormalGachaButton").WaitFor("GachaPurchaseButton").ScreenshotAtEveryShape("gacha/wooden");
  game->Tap("Chances").WaitFor("20.0%").Tap("Overview").WaitUntilGone("20.0%");
  game->Tap("GachaPurchaseButton").WaitFor("Skip");
  // The hero's name must stay hidden while the chest is still opening.
  EXPECT_FALSE(game->Sees("Result/Name"));
  game->Wait(1.2).Screenshot("gacha/opening").WaitFor("Collect").ScreenshotAtEveryShape("gacha/result");

  // The panel's win and the server's balance agree only if the hero had no tokens before, which
  // holds for the starting balances.
  EXPECT_EQ(game->TextOf("Result/Won"), "+5");
  EXPECT_EQ(TokensOfShownHero(), 5);
  EXPECT_THAT(game->TextOf("Result/Progress"), testing::StartsWith("5/"));
  EXPECT_EQ(server.Balance("currency_soft"), 0);
  game->Tap("Collect").Tap("GachasBackButton").WaitFor("GachaButton");
}

TEST_F(Gachas, SkippingTheRoyalChestShowsTheResultButNotTheCloseButton) {
  // 250 less the price of 100 leaves the 150 expected at the end.
  server.SetBalance("currency_hard", 250);
  Open("FancyGachaButton").Screenshot("gacha/royal");
  game->Tap("Chances").WaitFor("16.0%").WaitFor("12.0%").ScreenshotAtEveryShape("gacha/chances");

  // Ten steps after the skip the result is up but the close button is not, so a further hasty tap
  // can't close the result unread.
  game->Tap("GachaPurchaseButton").Tap("Skip").Step(10);
  EXPECT_TRUE(game->Sees("Result/Name"));
  EXPECT_FALSE(game->Sees("Collect"));
  game->WaitFor("Collect");
  EXPECT_EQ(TokensOfShownHero(), 15);
  EXPECT_EQ(server.Balance("currency_hard"), 150);
}

TEST_F(Gachas, DoubleClicksDrawOnce) {
  // Enough for ten wooden chests: a second draw would not fail for want of money but would show as
  // 4000 instead of 4500.
  server.SetBalance("currency_soft", 5000);
  Start().Tap("GachaButton").Tap("NormalGachaButton").Step(8);
  // Aims at the button's place on the screen while the screen is still moving in. No purchase call
  // may come of it.
  game->TapAt(ScreenReader().Find("GachaPurchaseButton").Point);
  EXPECT_EQ(network.Count(Draws), 0) << "while the screen is still coming in";

  game->Tap("GachaPurchaseButton").TapAgain().WaitFor("Collect");
  EXPECT_EQ(server.Balance("currency_soft"), 4500);
}

TEST_F(Gachas, AnUnpayablePriceAndAFailedCallChangeNothing) {
  // One short of the royal chest's 100. The refusal must come from the game itself, before any
  // purchase call goes out.
  server.SetBalance("currency_hard", 99);
  Open("FancyGachaButton").Tap("GachaPurchaseButton").WaitUntil([&] { return game->Sees("Not enough resources!"); });
  EXPECT_EQ(network.Count(Draws), 0);

  // The fault meets the first call. The later tap on the same button goes through, which shows
  // that a failure leaves the button usable.
  network.Inject(Draws, Fault::Status(500));
  game->AllowErrors("Internal Server Error")
      .Tap("GachaBackButton")
      .Tap("NormalGachaButton")
      .Tap("GachaPurchaseButton")
      .Wait(1);
  EXPECT_EQ(server.Balance("currency_soft"), 500);
  game->Tap("GachaPurchaseButton").WaitFor("Collect");
  EXPECT_EQ(server.Balance("currency_soft"), 0);
}

TEST_F(Gachas, APriceThatCannotBePaidIsMarkedAsTheMerchantMarksIt) {
  // Looks the label up anew at each use, since the screens change between the calls.
  const auto colourOf = [&](const std::string& label) { return game->Find(label)->GetComponent<Label>()->GetColor(); };
  server.SetBalance("currency_soft", 0);
  Start().Tap("MerchantButton").WaitFor("Refresh");
  const Color tooDear = colourOf("Stock/Cost"), affordable = Color::White();
  // If the merchant marked nothing, the two colours would be equal and the comparisons below would
  // prove nothing.
  ASSERT_NE(tooDear, affordable);

  // Both below their prices, 150 of 500 and 85 of 100, so both chests must be marked in the hub
  // and on their own screens.
  server.SetBalance("currency_soft", 150);
  server.SetBalance("currency_hard", 85);
  Start().Tap("GachaButton").WaitFor("Royal Chest").Screenshot("gacha/hub_too_dear", {1920, 1080});
  EXPECT_EQ(colourOf("Normal/Cost"), tooDear);
  EXPECT_EQ(colourOf("Fancy/Cost"), tooDear);
  for (const char* chest : {"NormalGachaButton", "FancyGachaButton"}) {
    game->Tap(chest).WaitFor("GachaPurchaseButton").Screenshot(std::string("gacha/too_dear_") + chest, {1920, 1080});
    EXPECT_EQ(colourOf("Purchase/Cost/Price"), tooDear) << chest;
    game->Tap("GachaBackButton").WaitFor("Royal Chest");
  }

  // Exactly the prices: a balance equal to the price counts as enough.
  server.SetBalance("currency_soft", 500);
  server.SetBalance("currency_hard", 100);
  Start().Tap("GachaButton").WaitFor("Royal Chest");
  EXPECT_EQ(colourOf("Normal/Cost"), affordable);
  EXPECT_EQ(colourOf("Fancy/Cost"), affordable);
  game->Tap("FancyGachaButton").WaitFor("GachaPurchaseButton");
  EXPECT_EQ(colourOf("Purchase/Cost/Price"), affordable);
  EXPECT_EQ(game->TextOf("Purchase/Cost/Price"), "100");
}

// As when the screen outlives the scene that registered the pool.
TEST_F(Gachas, WithoutAPanelForTheResultNothingIsDrawn) {
  // The price can be paid, so the missing panel is the one thing that stops the draw.
  server.SetBalance("currency_soft", 500);
  Open("NormalGachaButton");
  // Removed after the chest's screen is open, so the purchase button finds no pool when it is
  // tapped. The check has to come before the call, or the player would pay without seeing a
  // result.
  Service<ISceneObjectPoolService>().RemovePool<GachaResultLootPresenter>();
  game->AllowErrors("There is no panel").Tap("GachaPurchaseButton").Wait(1);
  EXPECT_EQ(network.Count(Draws), 0);
  EXPECT_EQ(server.Balance("currency_soft"), 500);
  EXPECT_TRUE(game->CanTap("GachaPurchaseButton"));
}

TEST_F(Gachas, LeavingInMidDrawGivesBackTheStudioAndAHiddenResultPanel) {
  // Pays for two draws: the one that is left midway and the one after it.
  server.SetBalance("currency_soft", 1000);
  const auto studio = [&] { return game->Find("Stage/Chest")->GetComponent<PhotoStudioView>()->PhotoStudio(); };
  Open("NormalGachaButton").Tap("GachaPurchaseButton").WaitFor("Result/Name");
  // Kept to compare identity later. Getting the same studio and panel again shows that leaving
  // gave both back instead of losing them.
  const auto firstStudio = studio();
  const auto firstPanel = game->Find("Result");

  game->Back().Tap("NormalGachaButton").Tap("GachaPurchaseButton").WaitFor("Skip");
  // The first draw was left with its result showing. The reused panel must start hidden, or the
  // old hero would show while the new chest opens.
  EXPECT_FALSE(game->Sees("Result/Name"));
  game->WaitFor("Collect");
  EXPECT_EQ(studio(), firstStudio);
  EXPECT_EQ(game->Find("Result"), firstPanel);
  game->Tap("Collect")
      .Tap("NormalGachaButton")
      .WaitFor("GachaPurchaseButton")
      .Tap("GachaHomeButton")
      .WaitFor("GachaButton");
}

TEST_F(Gachas, APaidDrawEndsInItsResultWithoutAChestAndUnderARefill) {
  server.SetBalance("currency_hard", 100);
  Start();
  // Cuts the royal chest's file to ten bytes after the start but before its screen opens, so the
  // chest can't be loaded while the draw itself still works.
  for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
    if (file.path().filename() == "id_royal_gacha") std::filesystem::resize_file(file.path(), 10);
  }
  game->AllowErrors("royal_gacha")
      .AllowErrors("GachaTome")
      .Tap("GachaButton")
      .Tap("FancyGachaButton")
      .Tap("GachaPurchaseButton")
      .WaitFor("Collect");
  EXPECT_EQ(TokensOfShownHero(), 15);

  // Opens the refill dialog in mid-draw and leaves it up for six seconds. The draw goes on beneath
  // it, and closing the dialog must lead to the result.
  game->Tap("Collect").Tap("NormalGachaButton").Tap("GachaPurchaseButton").Tap("Balances/Gold").Wait(6);
  ASSERT_TRUE(game->IsOpen(UiId::ResourceRefillDialog));
  game->Back().WaitFor("Collect");
  EXPECT_EQ(game->TextOf("Result/Won"), "+5");
}

TEST_F(Gachas, LootWithoutAHeroGetsAPanelWithoutHeroDetails) {
  Open("NormalGachaButton").Tap("GachaPurchaseButton").WaitFor("Collect");
  const auto panel = game->Find("Result")->GetComponent<GachaResultLootPresenter>();

  // Calls the panel directly, as a draw pays tokens of a hero. Without a reward it falls back to a
  // plain message.
  panel->Initialize(std::nullopt);
  game->WaitFor("Chest opened!").Screenshot("gacha/plain_result");
  EXPECT_FALSE(game->Sees("Result/Progress"));

  game->AllowErrors("CHARACTER MODEL IS NULL");
  // The reward names no known hero: the error is logged, yet name and amount must still appear.
  panel->Initialize(GachaReward{"Stranger Token", "gold", 3});
  game->WaitFor("Stranger Token").WaitFor("+3");
  EXPECT_FALSE(game->Sees("Result/Progress"));
}

TEST(DropChances, AreSharesOfTheTopLevel) {
  struct Case {
    std::vector<std::pair<std::string, int>> Items;
    std::vector<DropChance> Expected;
  };
  // Equal ids are added up and keep the place of their first entry: a has 1 + 2 of 4, thus 75.0%,
  // and b has 1 of 4. Shares are rounded singly, so three thirds show as 33.3% each and add up to
  // 99.9%. A total of 0 gives 0.0% instead of a division by zero.
  const Case cases[] = {
      {{{"c", 1}, {"a", 1}, {"b", 1}}, {{"c", "33.3%"}, {"a", "33.3%"}, {"b", "33.3%"}}},
      {{{"a", 1}, {"b", 1}, {"a", 2}}, {{"a", "75.0%"}, {"b", "25.0%"}}},
      {{{"a", 0}}, {{"a", "0.0%"}}},
      {{{"", 3}, {"a", 1}}, {{"a", "25.0%"}}},
  };
  for (const auto& [items, expected] : cases) {
    LootTable table;
    for (const auto& [id, value] : items) table.Items.push_back({.ResourceId = id, .DropValue = value});
    EXPECT_EQ(CalculateDropChances(table), expected);
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Game::Screens
