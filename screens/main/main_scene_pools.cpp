/*
 * Fills the pool service with the templates of the main scene's list items and takes pools out
 * again by view type. Hero tiles and gacha results get the shared assets through a callback.
 */
#include "screens/main/main_scene_pools.h"

#include "foundation/core/service_locator.h"
#include "foundation/pools/pool_service.h"
#include "screens/abilities/ability_containers.h"

namespace Zendra::Vantorra::Game::Screens {

void MainSceneListItemPoolInitializer::Initialize() {
  auto& pools = ServiceLocator<ISceneObjectPoolService>::Service();
  // Holds its own shared pointer, so the assets live as long as a pool keeps the callback.
  const auto giveAssets = [assets = _itemAssets](auto& view) { view.Initialize(assets); };
  pools.AddPool(_heroTile, {}, 5, giveAssets);
  AddAbilityViewPools(pools);
  pools.AddPool(_shopItem);
  pools.AddPool(_textMessage);
  pools.AddPool(_gachaResult, {}, 0, giveAssets);
  _itemAssets->Initialize();
}

void MainSceneListItemPoolInitializer::Terminate() {
  auto& pools = ServiceLocator<ISceneObjectPoolService>::Service();
  pools.RemovePool<HeroCollectionListItem>();
  pools.RemovePool<ShopItemView>();
  pools.RemovePool<TextMessage>();
  pools.RemovePool<GachaResultLootPresenter>();
}

}  // namespace Zendra::Vantorra::Game::Screens
