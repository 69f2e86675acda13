/*
 * Fills the dialog from one offer, runs the caller's callback when the buy button is pressed, and
 * plays a timeline whenever the list of needed resources opens or closes. The stored callback
 * links the steps: SetInfo sets it, OnBuy uses it up and Terminate drops it.
 */
#include "screens/shop/purchase_confirmation_dialog.h"

#include <utility>

#include "platform/assets/register_type.h"
#include "platform/timeline/timeline_director.h"
#include "screens/level_select/expandable_resources.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(PurchaseConfirmationDialog);

void PurchaseConfirmationDialog::InitializeInternal(UiState&) {
  _buyClick = _buyButton->OnClick.Subscribe([this] { OnBuy(); });
  RegisterCloseButton(_closeButton);
  _findItemsResources->Initialize([this](bool expand) { OnExpand(expand); });
}

void PurchaseConfirmationDialog::SetInfo(const ShopOffer& offer, const std::vector<Resource>& listNeededResources,
                                         Callback onBuyCallback) {
  _icon->SetSprite(offer.Icon);
  _name->SetText(offer.Name);
  _quantity->SetText(offer.QuantityText());
  _description->SetText(offer.Description);
  _youOwnText->SetText(offer.OwnedText());
  _costIcon->SetSprite(offer.CostIcon);
  _cost->SetText(std::to_string(offer.Cost));
  _cost->SetColor(offer.IsAffordable ? _buyAvailableColor : _notEnoughResourceColor);
  _buyButton->SetInteractable(offer.IsAffordable);
  _onBuyCallback = std::move(onBuyCallback);
  _findItemsResources->SetResources(listNeededResources);
}

void PurchaseConfirmationDialog::OnBuy() {
  // The exchange empties the field before the call, so a second press finds nothing to run, and a
  // callback that itself calls SetInfo does not lose the new one.
  if (const Callback buy = std::exchange(_onBuyCallback, nullptr)) buy();
}

void PurchaseConfirmationDialog::OnExpand(bool expand) {
  _transitionDirector->Play(expand ? _expandTimeline : _shrinkTimeline);
}

void PurchaseConfirmationDialog::Terminate() {
  // Releases whatever the callback had captured when the dialog ends without a purchase.
  _onBuyCallback = nullptr;
  _findItemsResources->ResetResources();
  UiBase::Terminate();
}

}  // namespace Zendra::Vantorra::Game::Screens
