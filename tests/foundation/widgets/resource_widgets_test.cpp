/*
 * Checks the widgets that show balances, prices, refill offers and gated features, placed together
 * on one screen and backed by the real services and a server. The fixture registers the views,
 * installs the services, starts the game and opens the screen. Tests then change a balance or a
 * gate and read the result from the screen, which shows that widgets follow their models without
 * being set again.
 */
#include "commons/guards.h"
#include "foundation/core/adapters.h"
#include "foundation/core/service_locator.h"
#include "foundation/installers.h"
#include "foundation/loaders/built_in_loaders.h"
#include "foundation/pools/pool_service.h"
#include "foundation/ui/controls/progress_bars.h"
#include "foundation/ui/controls/text_message.h"
#include "foundation/ui/ui_service.h"
#include "foundation/widgets/feature_gated_button.h"
#include "foundation/widgets/player_resource_item.h"
#include "foundation/widgets/refill_button_clicked_command.h"
#include "foundation/widgets/resource_view.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "services/feature_gates/feature_gate_service.h"
#include "services/shops/purchase_service.h"
#include "services/state/global_state_service.h"
#include "tests/services/services_fixture.h"
#include "tests/support/driver/driver.h"
#include "tests/support/foundation_test.h"

namespace Zendra::Vantorra::Game {
namespace {

/// The widgets on one screen, over the real services and server.
class ResourceWidgets : public ServicesFixture {
 protected:
  void SetUp() override {
    // The views are registered before the UI service is initialised and the screen created. The
    // widget sheet is read by a relative path, so the tests must run from the folder that contains
    // "tests".
    SystemOf<Assets>().AddBuiltIn({
        {"UI/Views/MainScreen.json", ReadFile("tests/foundation/widgets/widget_sheet.json")},
        {"UI/Blueprints/MainScreen.json", R"({"Extends": "UI/Bases/_ScreenBlueprint", "With": {"Id": "MainScreen"}})"},
        {"UI/Views/ResourceRefillDialog.json", R"({"Extends": "UI/Bases/_Dialog", "UiBase": {}})"},
        {"UI/Blueprints/ResourceRefillDialog.json",
         R"({"Extends": "UI/Bases/_DialogBlueprint", "With": {"Id": "ResourceRefillDialog"}})"},
    });
    HideUnlinkedViews();
    auto& container = SystemOf<InjectionContainer>();
    container.Single<InjectionContainerAdapter>().As<IInjectionContainerAdapter>();
    container.Single<GlobalStateService>();
    container.Install<AssetsInstaller>();
    container.Install<CommonsInstaller>();
    container.Install<UiInstaller>();
    // Code that goes through the locator then gets the same container as the one filled here. It
    // is set before the UI service is initialised.
    ServiceLocator<InjectionContainer>::SetService(&container);
    Get<UiService>().Initialize();
    Start();
    screen = Get<IUiService>().CreateAndShow(UiId::MainScreen);
    game.Step(2);
  }

  template <class T>
  Ref<T> Widget(const char* name) {
    return game.Find(name)->GetComponent<T>();
  }
  static std::shared_ptr<ResourceModel> Model(const char* id) { return Get<IResourceService>().CreateOrGet(id); }

  Driver game{start};
  Ref<UiBase> screen;
};

TEST_F(ResourceWidgets, CountersFollowTheBalanceAndItsRecharge) {
  // Thousands are set apart by a space, so 12450 reads "12 450".
  SetBalance("currency_soft", 12450);
  // More than the cap, so nothing is left to recharge and the timer reads "FULL".
  SetBalance("energy_campaign", 500);
  EXPECT_EQ(game.TextOf("Gold"), "12 450");
  EXPECT_EQ(game.TextOf("Energy/Recharge"), "FULL");

  SetBalance("energy_campaign", 10);
  game.Wait(1);
  EXPECT_EQ(game.TextOf("Energy"), fmt::format("10/{}", Model("energy_campaign")->Cap()));
  // The pattern has to match the whole text, and each dot stands for one character, so minutes and
  // seconds take two places each.
  EXPECT_THAT(game.TextOf("Energy/Recharge"), testing::MatchesRegex("Next Energy in: ..m ..s"));
}

TEST_F(ResourceWidgets, TheRefillDialogOpensOnlyWithItsOwnOffer) {
  // Held by reference, because the offer is filled by the tap and emptied by the command further
  // down.
  const auto& offer = Get<GlobalStateService>().PurchaseModel;
  game.Tap("Energy").WaitFor("ResourceRefillDialog/Frame");
  EXPECT_EQ(Deref(offer).Target.ResourceId, "energy_campaign");
  Get<IUiService>().Pop();

  // There is no offer for this resource. The command must also clear the energy offer left from
  // before, or a dialog could show the wrong one.
  RefillButtonClickedCommand("catalyst", UiId::ResourceRefillDialog).Execute();
  EXPECT_FALSE(offer);
  EXPECT_FALSE(Get<IUiService>().GetById("ResourceRefillDialog"));
}

TEST_F(ResourceWidgets, APriceIsMarkedAndExplainedOnlyWhileItIsTooHigh) {
  const auto price = Widget<Label>("Dear/Price");
  SetBalance("currency_soft", 7);
  // A balance of 7 just covers a price of 7, so the price stays white and a tap explains nothing.
  Widget<ResourceCostView>("Dear")->Set(Model("currency_soft"), 7);
  game.Tap("Dear").Wait(0.5);
  EXPECT_EQ(price->GetColor(), Color::White());
  EXPECT_FALSE(game.Sees("Ok"));

  // One less makes the price too high. Set is not called again, so the view has to follow the
  // balance by itself.
  SetBalance("currency_soft", 6);
  EXPECT_NE(price->GetColor(), Color::White());
  EXPECT_EQ(price->Text(), "7");
  game.Tap("Dear").WaitFor("Find resources*").Tap("Ok").WaitUntilGone("Ok");
}

TEST_F(ResourceWidgets, AnItemShowsTheIconOfWhateverItIsBoundTo) {
  const auto item = Widget<PlayerResourceItem>("Potions");
  // Going back to a resource shown before reveals an icon that is not replaced when the binding
  // changes.
  for (const auto* id : {"currency_hard", "currency_soft", "currency_hard", "XpPotion"}) {
    item->SetResource(Model(id));
    EXPECT_EQ(Widget<Image>("Potions/Icon")->GetSprite(),
              GameResourcesIconLoader().Load(Model(id)->Blueprint().IconAssetPath));
  }
  SetBalance("XpPotion", 1200);
  // The item was bound to this resource earlier. Its change comes last, so a binding that was not
  // released would overwrite the "1 200" expected below.
  SetBalance("currency_hard", 1);
  EXPECT_EQ(game.TextOf("Potions"), "1 200");
  EXPECT_THROW(item->SetResource(nullptr), ArgumentException);
}

TEST_F(ResourceWidgets, AGatedButtonFollowsItsGate) {
  std::string heard;
  // The first callback runs when the gate is open and the second, which receives the gate, while
  // it is locked. One string collects both, so "arena open " also proves the order.
  Widget<FeatureGatedButton>("Arena")->Initialize([&] { heard += "open "; },
                                                  [&](const auto& gate) { heard += gate.Blueprint().Id + ' '; });
  game.Tap("Arena");
  EXPECT_TRUE(game.Sees("Arena/Lv. 5"));

  // The gate opens without another Initialize, and the level label has to vanish on its own.
  Get<FeatureGateService>().Get("arena")->SetState(FeatureGateState::Unlocked);
  game.Tap("Arena");
  EXPECT_FALSE(game.Sees("Arena/Lv. 5"));
  EXPECT_EQ(heard, "arena open ");
}

TEST_F(ResourceWidgets, AreDrawn) {
  SetBalance("energy_campaign", 34);
  Widget<ResourceCostView>("Cheap")->Set(Model("currency_soft"), 120);
  Widget<ResourceCostView>("Dear")->Set(Model("currency_hard"), 90000);
  Widget<ResourceCostView>("Entry")->Set(Model("energy_campaign"), 6);
  // Empty callbacks are accepted, as these buttons are only drawn and not tapped.
  for (const auto* name : {"Arena", "Shop"}) Widget<FeatureGatedButton>(name)->Initialize({});
  Widget<DefaultProgressBar>("Tokens")->SetTokensPresentation(false, 35, 50);
  Widget<StarsProgressBar>("Rank")->SetProgress(4);
  // Puts every icon of the folder on the sheet, so a new icon appears in the picture without a
  // change here.
  for (const auto& icon : SystemOf<Assets>().LoadAll<Sprite>("UI/Icons")) {
    SceneObject::Create("Icon", game.Find("Icons"))->AddComponent<Image>()->SetSprite(icon);
  }
  for (const auto& icon : game.Find("Icons")->Children()) UiRect::Of(*icon);
  // The pool for text messages is added before the call below that shows one.
  Get<ISceneObjectPoolService>().AddPool(LoadTemplate<TextMessage>("UI/Widgets/TextMessage"));
  ShowNotEnoughResources(*screen);
  game.Wait(0.7);
  // Started only 0.2 seconds before the picture is taken, while the message has had 0.7 seconds
  // more to appear.
  Widget<StarsProgressBar>("Rank")->PlayEffect();
  game.Wait(0.2).Screenshot("foundation_widgets");

  EXPECT_TRUE(game.Sees("35/50"));
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
