/*
 * Lets a scene's root wait for start-up and then claim to be the current scene; it initialises
 * itself, without a context, only if the claim is accepted.
 */
#include "foundation/scenes/scene_base.h"

#include "foundation/core/service_locator.h"
#include "foundation/scenes/scene_service.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game {

void SceneBase::OnWake() { StartRoutine(ClaimWhenStarted()); }

Routine SceneBase::ClaimWhenStarted() {
  co_await WaitUntil([] { return SystemOf<StartUpFlag>().IsStarted; });
  if (ServiceLocator<ISceneService>::Service().TrySetInitialScene(this)) co_await Initialize(nullptr);
}

}  // namespace Zendra::Vantorra::Game
