#include "screens/main/main_scene_pools.h"

#include "foundation/core/service_locator.h"
#include "foundation/pools/pool_service.h"

namespace Zendra::Vantorra::Game::Screens {

void MainSceneListItemPoolInitializer::Initialize() {
  auto& pools = ServiceLocator<ISceneObjectPoolService>::Service();
  pools.AddPool(_textMessage);
}

void MainSceneListItemPoolInitializer::Terminate() {
  auto& pools = ServiceLocator<ISceneObjectPoolService>::Service();
  pools.RemovePool<TextMessage>();
}

}  // namespace Zendra::Vantorra::Game::Screens
