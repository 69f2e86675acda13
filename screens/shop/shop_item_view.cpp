/*
 * Draws a merchant's offer in a cell and reports a press together with the item. SetItem copies
 * the offer into the widgets and leaves the choice between the looks for sale and sold to
 * SetState.
 */
#include "screens/shop/shop_item_view.h"

#include <fmt/format.h>

#include "platform/assets/register_type.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(ShopItemView);

std::string ShopOffer::QuantityText() const { return fmt::format("x {}", Item.ResourceQuantity.Quantity); }

std::string ShopOffer::OwnedText() const {
  // Tests whether an amount is present, not its value: an owned amount of 0 still gives a line of
  // text, and only an absent one gives none.
  return Owned ? fmt::format("You own: <color=#BAFFFD>{}</color>", *Owned) : "";
}

void ShopItemView::OnWake() {
  _click = _button->OnClick.Subscribe([this] {
    // The handler is looked up at each press, so it can be set or cleared after OnWake without a
    // new subscription.
    if (OnClick) OnClick(_playerShopItem);
  });
}

void ShopItemView::SetItem(const ShopOffer& offer) {
  _playerShopItem = offer.Item;
  _icon->SetSprite(offer.Icon);
  _name->SetText(offer.Name);
  _quantity->SetText(offer.QuantityText());
  _costIcon->SetSprite(offer.CostIcon);
  _costValue->SetText(std::to_string(offer.Cost));
  _costValue->SetColor(offer.IsAffordable ? _costColor : _notEnoughResourceColor);
  SetState(offer.Item.Consumed);
  _ownText->Owner().SetActive(offer.Owned && !offer.Item.Consumed);
  _ownText->SetText(offer.OwnedText());
}

void ShopItemView::SetState(bool purchased) {
  _icon->SetColor(purchased ? _purchasedColor : _activeColor);
  _quantity->Owner().SetActive(!purchased);
  for (const auto& part : {_activeSceneObject, _priceSceneObject, _priceBackground}) part->SetActive(!purchased);
  _purchasedSceneObject->SetActive(purchased);
  _button->SetInteractable(!purchased);
}

}  // namespace Zendra::Vantorra::Game::Screens
