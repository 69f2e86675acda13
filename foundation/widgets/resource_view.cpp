/*
 * Shows a resource's icon, amount and recharge time, and a price in a variant of the same view.
 * Set binds a model, subscribes to three of its events and refreshes at once. Refresh writes the
 * amount through the virtual SetAmountText, which the cost view overrides to compare the owned
 * amount with the price. The controller binds an authored resource on start and wires the optional
 * refill button.
 */
#include "foundation/widgets/resource_view.h"

#include <fmt/format.h>
#include <utility>

#include "commons/guards.h"
#include "foundation/presentation/value_presentation.h"
#include "foundation/ui/dialogs/generic_dialog_handlers.h"
#include "foundation/widgets/refill_button_clicked_command.h"
#include "platform/assets/register_type.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "services/resources/resource_model.h"
#include "services/resources/resource_service.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(ResourceView);
REGISTER_TYPE(ResourceCostView);
REGISTER_TYPE(ResourceViewController);

void ResourceView::Set(std::shared_ptr<ResourceModel> model) {
  _changes.Clear();
  _resource = VerifyNotNull(std::move(model), "model");
  // A view that never woke hears no OnDestroy, so the handlers check that it is still there.
  const auto refresh = [this](const auto&, const auto&) {
    if (!IsDestroyed()) Refresh();
  };
  _changes += _resource->AmountChanged.Subscribe(refresh);
  _changes += _resource->CapChanged.Subscribe(refresh);
  _changes += _resource->TimeUntilRechargeChanged.Subscribe(refresh);
  if (_icon) _icon->SetSprite(_iconLoader.Load(_resource->Blueprint().IconAssetPath));
  Refresh();
}

void ResourceView::SetAmountText(std::string text) {
  if (_text) _text->SetText(std::move(text));
}

void ResourceView::Refresh() {
  SetAmountText(_resource->GetAmountPresentation());
  if (_timeUntilRechargeText) UpdateRechargeText();
}

void ResourceView::UpdateRechargeText() const {
  const auto time = _resource->TimeUntilRecharge();
  _timeUntilRechargeText->Owner().SetActive(_resource->IsRechargeable());
  // A capped resource reads "FULL" even when a time is still set.
  _timeUntilRechargeText->SetText(!time || _resource->IsCapped()
                                      ? "FULL"
                                      : "Next " + _resource->Blueprint().Name + " in: " + ToPresentation(*time));
}

void ResourceCostView::Set(std::shared_ptr<ResourceModel> model, std::int64_t expectedAmount) {
  // The price is stored first because the base Set refreshes at once, and that refresh already
  // reads it through SetAmountText.
  _expectedAmount = expectedAmount;
  ResourceView::Set(std::move(model));
}

void ResourceCostView::OnWake() {
  if (!_button) return;
  _click = _button->OnClick.Subscribe([this] {
    // Compared at the time of the click: with a price of 5, owning 3 opens the dialog and owning 5
    // does nothing.
    if (OwnedAmount() < _expectedAmount) FindResourceDialogHandler().ShowAsync();
  });
}

// Ignores the text it is given and builds its own. With 3 owned and a price of 5, the default
// formats and colours show a red 5; with 5 owned, a white one.
void ResourceCostView::SetAmountText(std::string) {
  if (!_text) return;
  const bool isShort = OwnedAmount() < _expectedAmount;
  // The formats are authored, so they can be checked only at run time; a malformed one throws.
  _text->SetText(
      fmt::format(fmt::runtime(isShort ? _unavailableFormat : _defaultFormat), OwnedAmount(), _expectedAmount));
  _text->SetColor(isShort ? _notEnoughResourceColor : _defaultColor);
}

// Without a bound resource the player counts as owning 0.
std::int64_t ResourceCostView::OwnedAmount() const { return Resource() ? Resource()->Amount() : 0; }

void ResourceViewController::OnStart() {
  ViewControllerBase::OnStart();
  _view->Set(_resourceService->CreateOrGet(_resource));
  if (!_optionalRefillButton) return;
  _click = _optionalRefillButton->OnClick.Subscribe(
      [this] { RefillButtonClickedCommand(_resource, _redirectionTargetUi).Execute(); });
}

}  // namespace Zendra::Vantorra::Game
