/*
 * Brings battle environments in from bundles and chooses the one that is shown. LoadAsync fetches
 * the bundles of all ids, then adds their scenes, then switches each scene on or off, and finally
 * looks up the settings of the active one. Release cancels loads under way and unloads the
 * bundles, after which the loader can be used again.
 */
#include "combat_scene/environment/environment_loader.h"

#include <utility>

#include "commons/text.h"
#include "foundation/core/log.h"
#include "platform/scene/world.h"
#include "platform/tasks/unless_canceled.h"

namespace Zendra::Vantorra::Game::Core::Combats {

EnvironmentLoader::EnvironmentLoader(IAssetPathProvider& pathProvider, IAssetBundleFactory& bundleFactory)
    : _assetBundleLoader(
          std::make_shared<AssetBundleLoader>(pathProvider, bundleFactory,
                                              std::vector<std::string>{YellowManifestAssetId, PurpleManifestAssetId,
                                                                       GreenManifestAssetId, BlueManifestAssetId})) {}

// The parameters are taken by value because the coroutine reads them after suspending, when the
// caller's own strings may be gone.
Task<Ref<EnvironmentSettings>> EnvironmentLoader::LoadAsync(std::vector<std::string> environmentsIds,
                                                            std::string defaultEnvironmentId) {
  // Taken once at the start, so Release cancels this load even if it comes between two steps.
  const CancellationToken token = _loads.Token();
  for (const std::string& id : environmentsIds) {
    Log::Instance().Info("SCENE  " + id);
    co_await UnlessCanceled(LoadBundleAsync(VerifyNotEmpty(id, "currentEnvironment")), token);
  }
  for (const std::string& id : environmentsIds) {
    co_await UnlessCanceled(SystemOf<World>().LoadScene(id, LoadMode::Additive), token);
  }
  for (const std::string& id : environmentsIds) ActivateEnvironment(id, id == defaultEnvironmentId);
  co_return FindActiveEnvironment();
}

Task<> EnvironmentLoader::LoadBundleAsync(std::string environmentId) {
  // The bundle name is lowercased but the scene keeps its id: "Forest" is loaded from the bundle
  // "forest" and then looked up as "Forest".
  if (!co_await _assetBundleLoader->LoadBundleAsync(ToLower(environmentId), true, false)) {
    throw NullReferenceException("Environment bundle " + environmentId + " does not exist");
  }
}

void EnvironmentLoader::ActivateEnvironment(const std::string& environmentId, bool activate) {
  World& world = SystemOf<World>();
  const auto scene = world.FindScene(environmentId);
  if (!scene) throw ArgumentException("The environment " + environmentId + " is not loaded.", "environmentId");
  // The tag is read from root objects, so a camera root stays off even in the scene being
  // activated.
  for (const auto& root : scene->Roots()) root->SetActive(activate && root->Tag() != MainCameraTag);
  if (!activate) return;
  Log::Instance().Info("ACTIVATE " + scene->Name());
  world.SetActiveScene(*scene);
}

void EnvironmentLoader::Release() {
  // A fresh source is in place before the old one is canceled, so later loads do not start out
  // canceled.
  std::exchange(_loads, {}).Cancel();
  // What was loaded from them too: the assets would keep every stage that was ever fought on, near a megabyte each,
  // while the next battle may well be fought on another.
  _assetBundleLoader->UnloadAllBundles(true);
}

Ref<EnvironmentSettings> FindActiveEnvironment() {
  if (const auto settings = SystemOf<World>().FindFirst<EnvironmentSettings>()) return settings;
  throw InvalidOperationException("No battle environment is active.");
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
