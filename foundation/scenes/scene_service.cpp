/*
 * Switches scenes one at a time and remembers the current root. `LoadScene` starts `Switch`, which
 * waits for its turn, lets `ReplaceCurrentScene` swap the scenes, then injects and initialises the
 * new root and raises `SceneLoaded`. Two counters, of loads asked for and loads ended, give the
 * order. Additive loads and unloads bypass these turns and leave the current root alone.
 */
#include "foundation/scenes/scene_service.h"

#include <utility>

#include "foundation/core/adapters.h"
#include "foundation/core/log.h"
#include "platform/core/heap.h"
#include "platform/core/log.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game {

bool SceneService::TrySetInitialScene(Ref<SceneBase> scene) {
  // During a switch there is no current root for a while, so the counters are compared too;
  // otherwise the scene being loaded could claim itself and be initialised twice.
  if (_currentScene || _loadsEnded < _loadsAsked) return false;
  _currentScene = scene;
  SceneLoaded(nullptr, scene);
  return true;
}

void SceneService::LoadScene(const std::string& sceneName, std::shared_ptr<SceneContext> context) {
  StartRoutine(Switch(sceneName, std::move(context)));
}

void SceneService::LoadSceneAdditive(const std::string& sceneName) {
  SystemOf<World>().LoadScene(sceneName, LoadMode::Additive);
}

Routine SceneService::LoadSceneAdditiveAsync(std::string sceneName, std::function<void()> onDone) {
  co_await SystemOf<World>().LoadScene(sceneName, LoadMode::Additive);
  if (onDone) onDone();
}

Routine SceneService::UnloadSceneAsync(std::string sceneName) { co_await SystemOf<World>().UnloadScene(sceneName); }

std::vector<Ref<Scene>> SceneService::GetAllLoadedScenes() const { return SystemOf<World>().Scenes(); }

bool SceneService::CheckIfSceneIsLoaded(const std::string& sceneName) const {
  return SystemOf<World>().IsLoaded(sceneName);
}

Routine SceneService::Switch(std::string sceneName, std::shared_ptr<SceneContext> context) {
  // With two loads asked for and one ended, this one gets turn 2 and waits until the second has
  // ended.
  const int turn = _loadsAsked++;
  co_await WaitUntil([this, turn] { return _loadsEnded == turn; });
  // Read after the wait, when earlier switches have set it, and before the replacement empties it.
  const auto previous = _currentScene;
  co_await ReplaceCurrentScene(sceneName);
  Log::Instance().Info("Loaded the scene " + sceneName);
  // Kept in a local, because the turn is over by now and the next switch may change
  // `_currentScene` during the initialisation.
  const auto current = _currentScene;
  if (current) {
    _diContainer->Inject(*current);
    co_await current->StartRoutine(current->Initialize(std::move(context)));
  }
  SceneLoaded(previous, current);
  // What the scene before held is free by now, in pieces all over the heap; and the next scene's shaders, which a
  // software renderer compiles, are compiled by now.
  ReturnFreeMemory();
  ReleaseIdleCode();
}

Routine SceneService::ReplaceCurrentScene(std::string sceneName) {
  // Ends the turn whenever this routine's locals are destroyed, so a load that fails does not
  // block the ones waiting behind it.
  const Subscription endOfTurn([this] { ++_loadsEnded; });
  if (const auto previous = std::exchange(_currentScene, nullptr)) {
    Guarded([&] { previous->Terminate(); });
    // `Terminate` may have destroyed the root, hence the second check. Switching it off here
    // covers an override that did not reach the base version.
    if (previous) previous->Owner().SetActive(false);
  }
  auto& world = SystemOf<World>();
  co_await world.LoadScene(sceneName);
  // None when the scene has no root component; `Switch` then skips injection and initialisation
  // but still raises `SceneLoaded`.
  _currentScene = world.FindFirst<SceneBase>();
}

}  // namespace Zendra::Vantorra::Game
