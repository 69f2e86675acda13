/*
 * Offers an exchange of one resource for another, taken from the purchase model in the global
 * state. The factory passes the model into the dialog's state, InitializeInternal shows its target
 * and gives its source to the button as the price, and a press makes the purchase and closes the
 * dialog. Between Set and Terminate the button follows the balance of the price resource by
 * itself.
 */
#include "screens/shop/resource_refill_dialog.h"

#include <fmt/format.h>

#include "commons/guards.h"
#include "foundation/loaders/built_in_loaders.h"
#include "foundation/presentation/value_presentation.h"
#include "foundation/ui/controls/ui_active_handler.h"
#include "foundation/widgets/resource_view.h"
#include "platform/assets/register_type.h"
#include "services/resources/resource_service.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(PurchaseButton);
REGISTER_TYPE(ResourceRefillStateFactory);
REGISTER_TYPE(ResourceRefillDialog);

void PurchaseButton::Initialize(std::function<void()> clickedHandle) {
  _costView->Initialize();
  _clicked = _button->OnClick.Subscribe(std::move(clickedHandle));
}

void PurchaseButton::Set(const ResourceQuantity& resourceCost) {
  const auto resource = _resourceService->CreateOrGet(resourceCost.ResourceId);
  _amountChanged =
      resource->AmountChanged.Subscribe([this](std::int64_t, std::int64_t current) { UpdateState(current); });
  // Has to be stored before UpdateState runs, which compares the balance with it: at a cost of 50,
  // a balance of 50 enables the button and 49 disables it.
  _resourceCost = resourceCost.Quantity;
  _costView->Set(resource, _resourceCost);
  // Gives the button its first look without waiting for the balance to change.
  UpdateState(resource->Amount());
}

void PurchaseButton::UpdateState(std::int64_t currentResourceAmount) {
  const bool isAffordable = currentResourceAmount >= _resourceCost;
  _activeHandler->SetActive(isAffordable);
  _button->SetInteractable(isAffordable);
}

void PurchaseButton::Terminate() {
  _clicked.Dispose();
  // From here on the button keeps its last look, because balance changes no longer reach
  // UpdateState.
  _amountChanged.Dispose();
}

ResourceRefillState ResourceRefillStateFactory::CreateState() {
  ResourceRefillState state;
  state.PurchaseModel = _globalStateService->PurchaseModel;
  return state;
}

void ResourceRefillDialog::InitializeInternal(ResourceRefillState& state) {
  const PurchaseModel& offer = Deref(state.PurchaseModel, "The offer");
  const auto target = _resourceService->CreateOrGet(offer.Target.ResourceId);
  // The label's own text is the format: "Refill {0}" and a resource named "Energy" would give
  // "Refill Energy".
  _title->SetText(fmt::format(fmt::runtime(_title->Text()), target->Blueprint().Name));
  _resourceImage->SetSprite(_iconLoader->Load(target->Blueprint().IconAssetPath));
  _resourceAmountText->SetText("+" + ToPresentation(offer.Target.Quantity));
  _purchaseButton->Initialize([this] { OnPurchaseButtonClicked(); });
  _purchaseButton->Set(offer.Source);
  RegisterCloseButton(_closeButton);
}

void ResourceRefillDialog::OnPurchaseButtonClicked() {
  _purchaseService->Purchase(*State().PurchaseModel);
  // One purchase for each opening, however long the dialog takes to leave.
  _purchaseButton->Terminate();
  OnCloseButtonClicked();
}

void ResourceRefillDialog::Terminate() {
  // Can follow the same call in OnPurchaseButtonClicked, so the button's Terminate must bear being
  // run twice.
  _purchaseButton->Terminate();
  UiBase::Terminate();
}

}  // namespace Zendra::Vantorra::Game::Screens
