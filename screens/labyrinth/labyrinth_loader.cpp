/*
 * Loads a map scene beside the running ones and keeps hold of it, so that the next load or an
 * unload can take it away first. A scene's bundle is needed only while the scene loads and is let
 * go right after. The pins' places come from a bundle too, as a component to be copied.
 */
#include "screens/labyrinth/labyrinth_loader.h"

#include <utility>

#include "commons/collections/lists.h"
#include "commons/event.h"
#include "foundation/assets/asset_bundle_loader.h"
#include "foundation/core/log.h"
#include "foundation/loaders/bundle_names.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(LabyrinthNodesConfiguration);

// With duplicate ids the first wins. The result points into this component and must not be kept
// beyond it.
const LabyrinthNode* LabyrinthNodesConfiguration::Find(const std::string& id) const {
  return FindFirst(_nodes, [&](const LabyrinthNode& node) { return node.Id == id; });
}

LabyrinthLoader::LabyrinthLoader(IAssetPathProvider& pathProvider, IAssetBundleFactory& bundleFactory)
    : _assetBundleLoader(std::make_shared<AssetBundleLoader>(
          pathProvider, bundleFactory, std::vector<std::string>(BundleManifest.begin(), BundleManifest.end()))) {}

Task<Ref<Scene>> LabyrinthLoader::LoadSceneAsync(std::string assetId) {
  Log::Instance().Info("SCENE  " + assetId);
  World& world = SystemOf<World>();
  // Taken before the first wait, so that a null here after the load tells that this scene has
  // gone.
  const Ref<Scene> host = world.Scenes().at(0);
  co_await UnloadSceneAsync();
  co_await LoadBundleAsync(assetId);
  // Runs when the coroutine ends, by return or exception, so the bundle outlasts the scene's
  // loading.
  const Subscription release([&] { _assetBundleLoader->UnloadBundle(BundleNames::Labyrinth(assetId), true); });
  co_await world.LoadScene(assetId, LoadMode::Additive);

  // Stored before the check, since UnloadSceneAsync finds the scene through this field.
  _currentScene = world.FindScene(assetId);
  if (!host) {
    // A battle began meanwhile, and the map must not appear in it.
    co_await UnloadSceneAsync();
    throw OperationCanceledException();
  }
  world.SetActiveScene(*_currentScene);
  co_return _currentScene;
}

Task<> LabyrinthLoader::UnloadSceneAsync() {
  // The field is emptied before the wait, so a second call meanwhile finds nothing to unload.
  if (const auto scene = std::exchange(_currentScene, nullptr)) co_await SystemOf<World>().UnloadScene(scene->Name());
}

Task<Ref<LabyrinthNodesConfiguration>> LabyrinthLoader::LoadLabyrinthNodes(std::string assetId) {
  const std::shared_ptr<IAssetBundle> bundle = co_await LoadBundleAsync(assetId);
  const auto nodes = bundle->LoadAsset<LabyrinthNodesConfiguration>(assetId);
  if (!nodes) throw ContentException("There are no labyrinth nodes named \"" + assetId + "\".");
  co_return nodes;
}

Task<std::shared_ptr<IAssetBundle>> LabyrinthLoader::LoadBundleAsync(std::string assetId) {
  const std::shared_ptr<IAssetBundle> bundle =
      co_await _assetBundleLoader->LoadBundleAsync(BundleNames::Labyrinth(assetId), true, false);
  if (!bundle) throw NullReferenceException("Labyrinth bundle does not exist");
  co_return bundle;
}

}  // namespace Zendra::Vantorra::Game::Screens
