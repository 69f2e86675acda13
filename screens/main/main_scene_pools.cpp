#include "screens/main/main_scene_pools.h"

#include "foundation/core/service_locator.h"
#include "foundation/pools/pool_service.h"
#include "screens/abilities/ability_containers.h"

namespace Zendra::Vantorra::Game::Screens {

void MainSceneListItemPoolInitializer::Initialize() {
  auto& pools = ServiceLocator<ISceneObjectPoolService>::Service();
  pools.AddPool(_heroTile, {}, 5, [assets = _itemAssets](HeroCollectionListItem& tile) { tile.Initialize(assets); });
  AddAbilityViewPools(pools);
  pools.AddPool(_textMessage);
  _itemAssets->Initialize();
}

void MainSceneListItemPoolInitializer::Terminate() {
  auto& pools = ServiceLocator<ISceneObjectPoolService>::Service();
  pools.RemovePool<HeroCollectionListItem>();
  pools.RemovePool<TextMessage>();
}

}  // namespace Zendra::Vantorra::Game::Screens
