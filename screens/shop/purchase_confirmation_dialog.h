/*
 * Holds the widgets, colours and timelines of a dialog for one offer, together with the callback
 * that a purchase uses up.
 */
#pragma once

#include <memory>
#include <vector>

#include "foundation/ui/ui_base.h"
#include "rules/economy/resource.h"
#include "screens/shop/shop_item_view.h"

namespace Zendra::Vantorra::Game::Screens {

class ExpandableResources;

/// Shows an offer in full, and calls back at most once, when the player buys it.
class PurchaseConfirmationDialog final : public UiBaseOf<UiState> {
 public:
  // An offer that the player cannot pay for is shown too, with its cost in the other colour and
  // the buy button disabled. A further call replaces the earlier callback.
  void SetInfo(const ShopOffer& offer, const std::vector<Resource>& listNeededResources, Callback onBuyCallback);
  void Terminate() override;

 private:
  void InitializeInternal(UiState& state) override;
  void OnBuy();
  void OnExpand(bool expand);

  Ref<Label> _name;
  Ref<Label> _quantity;
  Ref<Label> _youOwnText;
  Ref<Label> _description;
  Ref<Label> _cost;
  Ref<Image> _icon;
  Ref<Image> _costIcon;
  Ref<Button> _buyButton;
  Ref<Button> _closeButton;
  Color _buyAvailableColor = Color::White();
  Color _notEnoughResourceColor{1, 0, 0, 1};
  std::shared_ptr<TimelineAsset> _expandTimeline;
  std::shared_ptr<TimelineAsset> _shrinkTimeline;
  Ref<ExpandableResources> _findItemsResources;
  // Empty before SetInfo, after a press on the buy button and after Terminate.
  Callback _onBuyCallback;
  Subscription _buyClick;

  // Leaves out _onBuyCallback and _buyClick, which are set at run time. A renamed field has to be
  // renamed here as well.
  BOOST_DESCRIBE_CLASS(PurchaseConfirmationDialog, (UiBase), (), (),
                       (_name, _quantity, _youOwnText, _description, _cost, _icon, _costIcon, _buyButton, _closeButton,
                        _buyAvailableColor, _notEnoughResourceColor, _expandTimeline, _shrinkTimeline,
                        _findItemsResources))
};

}  // namespace Zendra::Vantorra::Game::Screens
