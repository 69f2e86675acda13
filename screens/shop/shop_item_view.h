/*
 * Pairs a plain record of what an offer shows with the pooled cell that draws it. The cell's user
 * sets OnClick and calls SetItem, and a press hands back the item that came with the offer.
 * SetState can later switch the look without a new offer.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/pools/poolable.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "rules/merchants/merchant.h"

namespace Zendra::Vantorra::Game::Screens {

/// One of a merchant's offers, as its cell and its confirmation show it.
struct ShopOffer {
  PlayerMerchantItem Item;
  std::shared_ptr<Sprite> Icon;
  std::string Name;
  std::string Description;
  std::shared_ptr<Sprite> CostIcon;
  std::int64_t Cost = 0;
  // Decided by whoever fills the record. The cell and the dialog use it for the colour of the cost
  // and do not compare Cost with a balance themselves.
  bool IsAffordable = false;
  /// How much of the offered resource the player has.
  std::optional<std::int64_t> Owned;

  std::string QuantityText() const;
  std::string OwnedText() const;
};

/// A cell of the merchant's stock.
class ShopItemView final : public Component, public IPoolable {
 public:
  void SetItem(const ShopOffer& offer);
  // Changes the look only: the stored item keeps its own Consumed value.
  void SetState(bool purchased);
  const PlayerMerchantItem& PlayerShopItem() const { return _playerShopItem; }

  // A cell taken from the pool again needs a new OnClick, while the button subscription made in
  // OnWake is left in place.
  void OnReturnedToPool() override { OnClick = nullptr; }

  // May be empty, and then a press does nothing. The argument refers to the cell's own item, which
  // the next SetItem overwrites.
  std::function<void(const PlayerMerchantItem&)> OnClick;

 private:
  void OnWake() override;

  Ref<Label> _name;
  Ref<Label> _quantity;
  Ref<Label> _ownText;
  Ref<Label> _costValue;
  Ref<Image> _icon;
  Ref<Image> _costIcon;
  Ref<SceneObject> _priceSceneObject;
  Ref<SceneObject> _priceBackground;
  Ref<SceneObject> _activeSceneObject;
  Ref<SceneObject> _purchasedSceneObject;
  Color _activeColor = Color::White();
  Color _purchasedColor = Color::White();
  Color _costColor = Color::White();
  Color _notEnoughResourceColor{1, 0, 0, 1};
  Ref<Button> _button;
  PlayerMerchantItem _playerShopItem;
  Subscription _click;

  BOOST_DESCRIBE_CLASS(ShopItemView, (Component), (), (),
                       (_name, _quantity, _ownText, _costValue, _icon, _costIcon, _priceSceneObject, _priceBackground,
                        _activeSceneObject, _purchasedSceneObject, _activeColor, _purchasedColor, _costColor,
                        _notEnoughResourceColor, _button))
};

}  // namespace Zendra::Vantorra::Game::Screens
