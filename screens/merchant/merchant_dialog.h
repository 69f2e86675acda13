/*
 * Declares a screen that shows one merchant's stock and lets the player buy from it or renew it,
 * along with the state that opens the screen and the factory for a default state. The state names
 * a currency, and the dialog keeps the merchant found for it beside the player's own stock and the
 * views of the items. A purchase has a confirmation dialog of its own, tied to an item's id and
 * not to its cell.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ui/ui_base.h"
#include "platform/container/injected.h"
#include "platform/ui/layout/layout_groups.h"
#include "platform/ui/widgets/scroll_view.h"
#include "screens/shop/shop_item_view.h"

namespace Zendra::Vantorra::Game {
// Forward declarations are enough while the dialog holds these types only through Injected and
// Ref; code that calls them needs their full headers.
class DateTimeService;
class IAnalyticsAdapter;
class IGameResourcesIconLoader;
class IResourceService;
class ISceneObjectPoolService;
class IUiService;
class MerchantService;
class PhotoStudioCharacterViewPresenter;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

class PurchaseConfirmationDialog;

// Picks the merchant by its currency and not by an id of its own.
struct MerchantState : UiState {
  /// The currency of the merchant to visit.
  std::string ResourceId;
};
// Lists base and fields for reflection; a new field stays invisible to it until it is added here.
BOOST_DESCRIBE_STRUCT(MerchantState, (UiState), (ResourceId))

class MerchantStateFactory final : public UiStateFactoryOf<MerchantState> {
  // Returns a copy, so a caller that changes its state leaves the default as it was.
  MerchantState CreateState() override { return _defaultState; }

  MerchantState _defaultState;

  BOOST_DESCRIBE_CLASS(MerchantStateFactory, (UiStateFactory), (), (), (_defaultState))
};

/// "59 min" or "1 h 5 min". Whole days are left out.
std::string FormatRestockTime(TimeSpan span);

/// A merchant with its stock, which is renewed when its time is up, or for a price.
class MerchantDialog final : public UiBaseOf<MerchantState> {
 public:
  static constexpr const char* AnimationPayTrigger = "PayTrigger";
  /// Seconds between two looks at the restock time.
  static constexpr float RefreshTimeThreshold = 30;

  // Default arguments follow the static type of the caller's pointer, so a call through the base
  // class does not use these.
  void Show(Transition transitionMode = {}, Callback onDone = {}) override;
  void Terminate() override;

 private:
  void InitializeInternal(MerchantState& state) override;
  void OnUpdate() override;

  void SetShop(const std::string& resourceId);
  void SetShopInfo();
  Task<> InitializePhotoStudioAsync();
  void RefreshTimer();
  /// Asks the server for the stock.
  void RefreshAll();
  void SetStock(PlayerMerchant stock);
  void SetItems();
  void GetOrReturnShopItemViews();
  void UpdateItemsContainer();
  void SetRefreshButton();

  void OnClickShopItem(const PlayerMerchantItem& item);
  // Takes the item by value, so the purchase keeps its data even if the stock is replaced
  // meanwhile.
  void PurchaseItem(PlayerMerchantItem item);
  void OnRefresh();
  void CloseConfirmation();

  ShopOffer OfferOf(const PlayerMerchantItem& item) const;
  std::string RefreshResourceId() const;
  std::shared_ptr<Sprite> GetResourceIcon(const std::string& id) const;
  std::vector<Resource> GetListOfResourcesThatRequiresResourceId() const;

  Injected<IUiService> _uiService;
  Injected<MerchantService> _merchantService;
  Injected<IResourceService> _resourceService;
  Injected<IGameResourcesIconLoader> _iconLoader;
  Injected<ISceneObjectPoolService> _poolService;
  Injected<IAnalyticsAdapter> _analyticsAdapter;
  Injected<DateTimeService> _dateTimeService;

  Ref<Label> _name;
  Ref<Label> _level;
  Ref<Label> _description;
  Ref<Label> _refreshTimer;
  Ref<Label> _refreshCost;
  Ref<Image> _refreshIcon;
  Ref<Button> _refreshButton;
  Ref<PhotoStudioCharacterViewPresenter> _characterViewPresenter;
  Ref<ScrollView> _scrollView;
  Ref<UiRect> _itemAnchor;
  Ref<CellLayout> _gridLayout;
  Color _refreshTextColor = Color::White();
  Color _notEnoughResourceColor{1, 0, 0, 1};
  Ref<Button> _exitButton;

  std::vector<Ref<ShopItemView>> _listShopItems;
  // Shared and read-only: the dialog keeps the merchant alive but cannot change it through this
  // pointer.
  std::shared_ptr<const Merchant> _currentMerchant;
  PlayerMerchant _currentPlayerMerchant;
  Ref<PurchaseConfirmationDialog> _confirmation;
  /// What the confirmation is about; a restock may give its cell to another item.
  Guid _confirmedItemId;
  float _time = 0;
  // Kept as a double because a float can no longer tell neighbouring whole numbers apart beyond
  // 16,777,216.
  double _nextRefreshTime = 0;
  Subscription _refreshClick;

  // Only the widgets and colours are described; the injected services and the running state, such
  // as the stock and timers, stay out of reflection.
  BOOST_DESCRIBE_CLASS(MerchantDialog, (UiBase), (), (),
                       (_name, _level, _description, _refreshTimer, _refreshCost, _refreshIcon, _refreshButton,
                        _characterViewPresenter, _scrollView, _itemAnchor, _gridLayout, _refreshTextColor,
                        _notEnoughResourceColor, _exitButton))
};

}  // namespace Zendra::Vantorra::Game::Screens
