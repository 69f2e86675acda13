/*
 * Declares the screen for a single gacha, from its display to the result of a draw. Its user
 * creates the screen and then calls SetUp, which fetches the model that the price and the purchase
 * depend on. Some private methods fill the screen, the others carry a draw from the payment to the
 * close button. Between those steps the state lies in the model, the borrowed result panel and the
 * subscriptions, and in whether the skip button is active.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/ui/ui_base.h"
#include "platform/container/injected.h"
#include "platform/ui/widgets/button.h"
#include "screens/gacha/drop_chances.h"
#include "screens/gacha/gacha_configuration.h"

namespace Zendra::Vantorra::Game {
class GachaModel;
class GachaService;
class IAnalyticsAdapter;
class IGameResourcesIconLoader;
class IMessengerService;
class IResourceService;
class ISceneObjectPoolService;
class LootTableService;
class PhotoStudioGachaViewPresenter;
class ResourceCostView;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

class GachaResultLootPresenter;

/// One gacha: its chest, what it may hold, and the one draw that a visit allows.
class GachaBannerScreen final : public UiBaseOf<UiState> {
 public:
  /// Right after the screen is shown.
  void SetUp(const std::string& gachaName, const GachaConfiguration& gachaConfiguration);
  // Drops the subscriptions before it gives up the chest's view and the result panel, so no
  // message reaches them afterwards.
  void Terminate() override;

 private:
  Routine ConnectButtonsWhenShown();
  Task<> SetUpChest(std::string assetId);
  void ApplyConfiguration(const GachaConfiguration& configuration);
  void ShowPossibleLoot(const LootTable& lootTable, bool withTokenImages);
  void ShowExtraInfo(bool value);

  void PurchaseGacha();
  void DoAnimation();
  void SkipResultAnimation();
  void ShowGachaLootTable();
  void DoActiveCloseButton();
  // Usable only after SetUp has stored the model.
  const RollCost& Cost() const;

  Injected<LootTableService> _lootTableService;
  Injected<GachaService> _gachaService;
  Injected<IResourceService> _resourceService;
  Injected<ISceneObjectPoolService> _poolService;
  Injected<IMessengerService> _messengerService;
  Injected<IAnalyticsAdapter> _analyticsAdapter;
  Injected<IGameResourcesIconLoader> _iconLoader;

  Ref<Button> _buttonInfo;
  Ref<Button> _buttonBackInfo;
  Ref<Button> _backButton;
  Ref<Button> _homeButton;
  Ref<Button> _purchaseGacha;
  // Activated by DoActiveCloseButton once a result is shown, unlike the back button, which does
  // not depend on a draw.
  Ref<Button> _closeGachaBannerScreenButton;
  // Active from the start of the chest's opening until DoActiveCloseButton switches it off.
  Ref<Button> _skipOpenGachaResultAnimationButton;
  // ShowExtraInfo keeps exactly one of this panel and the next active.
  Ref<SceneObject> _gachaMainInfoPanel;
  Ref<SceneObject> _gachaExtraInfoPanel;
  Ref<Label> _title;
  Ref<Label> _possibleLootAmountText;
  Ref<Label> _possibleLootDescription;
  /// Marked as every price is while the player cannot pay it.
  Ref<ResourceCostView> _openLootCost;
  // Played after a successful purchase; the chest's own animation follows when it ends.
  std::shared_ptr<TimelineAsset> _purchasedGachaAnimation;
  Ref<PhotoStudioGachaViewPresenter> _photoStudioGachaViewPresenter;
  // Copied under the parent below, once for each entry of the calculated chances.
  Ref<GachaDropChanceView> _gachaDropChanceTemplate;
  Ref<SceneObject> _gachaDropChanceParent;
  // This object and the four after it are switched by the gacha's configuration.
  Ref<SceneObject> _softCurrencyInfoResource;
  Ref<SceneObject> _hardCurrencyInfoResource;
  Ref<SceneObject> _heroTokensSceneObject;
  Ref<SceneObject> _softCurrencyCost;
  Ref<SceneObject> _hardCurrencyCost;
  // Slots beyond the number of chances are left as the scene has them.
  std::vector<Ref<Image>> _possibleLootHeroTokenImages;

  // Null until SetUp has fetched it.
  std::shared_ptr<GachaModel> _gachaModel;
  // Null until a draw is paid, and again after Terminate. It belongs to the pool, so it must be
  // returned there.
  Ref<GachaResultLootPresenter> _gachaResultLootPresenter;
  Subscriptions _subscriptions;

  BOOST_DESCRIBE_CLASS(GachaBannerScreen, (UiBase), (), (),
                       (_buttonInfo, _buttonBackInfo, _backButton, _homeButton, _purchaseGacha,
                        _closeGachaBannerScreenButton, _skipOpenGachaResultAnimationButton, _gachaMainInfoPanel,
                        _gachaExtraInfoPanel, _title, _possibleLootAmountText, _possibleLootDescription, _openLootCost,
                        _purchasedGachaAnimation, _photoStudioGachaViewPresenter, _gachaDropChanceTemplate,
                        _gachaDropChanceParent, _softCurrencyInfoResource, _hardCurrencyInfoResource,
                        _heroTokensSceneObject, _softCurrencyCost, _hardCurrencyCost, _possibleLootHeroTokenImages))
};

}  // namespace Zendra::Vantorra::Game::Screens
