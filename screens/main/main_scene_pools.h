#pragma once

#include <memory>

#include "foundation/namespaces.h"
#include "foundation/ui/controls/text_message.h"
#include "screens/heroes/hero_collection_list.h"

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
  Ref<TextMessage> _textMessage;

  BOOST_DESCRIBE_CLASS(MainSceneListItemPoolInitializer, (), (), (), (_itemAssets, _heroTile, _textMessage))
};

}  // namespace Zendra::Vantorra::Game::Screens
