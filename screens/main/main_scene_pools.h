#pragma once

#include <memory>

#include "foundation/namespaces.h"
#include "foundation/ui/controls/text_message.h"
#include "screens/gacha/gacha_result_loot_presenter.h"
#include "screens/heroes/hero_collection_list.h"
#include "screens/shop/shop_item_view.h"

namespace Zendra::Vantorra::Game::Screens {

/// Registers the pools from which the screens of the scene "Main" take their list items.
class MainSceneListItemPoolInitializer {
 public:
  void Initialize();
  /// Views that are still handed out are destroyed when they come back.
  void Terminate();

  const std::shared_ptr<HeroCollectionListItemAssets>& GetHeroCollectionListItemAssets() const { return _itemAssets; }

 private:
  std::shared_ptr<HeroCollectionListItemAssets> _itemAssets;
  Ref<HeroCollectionListItem> _heroTile;
  Ref<ShopItemView> _shopItem;
  Ref<TextMessage> _textMessage;
  Ref<GachaResultLootPresenter> _gachaResult;

  BOOST_DESCRIBE_CLASS(MainSceneListItemPoolInitializer, (), (), (),
                       (_itemAssets, _heroTile, _shopItem, _textMessage, _gachaResult))
};

}  // namespace Zendra::Vantorra::Game::Screens
