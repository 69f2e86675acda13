/*
 * Registers the foundation's services with the container in three groups: assets, common services
 * and UI. Most are bound to an interface, so consumers do not name the implementation; the types
 * listed after an implementation are the services it is built from. The groups lean on each other
 * and on outside bindings, for example the UI's button listener on the messenger from the common
 * group.
 */
#include "foundation/installers.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "commons/json/json_serializer.h"
#include "foundation/assets/asset_bundle_loader.h"
#include "foundation/assets/asset_bundle_service.h"
#include "foundation/assets/assets_downloader.h"
#include "foundation/core/adapters.h"
#include "foundation/core/application.h"
#include "foundation/loaders/built_in_loaders.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/pools/pool_service.h"
#include "foundation/pools/scene_object_pool.h"
#include "foundation/scenes/scene_service.h"
#include "foundation/tasks/main_thread_context.h"
#include "foundation/ui/android_button_listener.h"
#include "foundation/ui/ui_repository.h"
#include "foundation/ui/ui_service.h"
#include "platform/container/container.h"

namespace Zendra::Vantorra::Game {
namespace {

// A factory is needed because the third constructor argument is a plain list of bundle names, not
// a service the container could supply. Here it holds just the main manifest's bundle.
std::shared_ptr<AssetBundleLoader> CreateAssetBundleLoader(InjectionContainer& container) {
  return std::make_shared<AssetBundleLoader>(
      container.Resolve<IAssetPathProvider>(), container.Resolve<IAssetBundleFactory>(),
      std::vector<std::string>{AssetBundleLoaderConstants::MAIN_MANIFEST_BUNDLE_NAME});
}

}  // namespace

void AssetsInstaller::InstallBindings(InjectionContainer& container) {
  // The asset services form a chain: the bundle service needs the loader, the loader needs this
  // path provider, the provider needs the downloader, and the downloader needs an
  // `ICloudAssetsSource`. A new dependency must not close that chain into a loop.
  container.Single<TelvaneAssetPathProvider, IAssetsDownloader>().As<IAssetPathProvider>();
  container.Single<EngineAssetBundleFactory>().As<IAssetBundleFactory>();
  container.Single<AssetBundleLoader>(CreateAssetBundleLoader).As<IAssetBundleLoader>();
  container.Single<TelvaneAssetsDownloader, ICloudAssetsSource>().As<IAssetsDownloader>();
  container.Single<AssetBundleService, IAssetBundleLoader>().As<IAssetBundleService>();
  container.Single<GameResourcesIconLoader>().As<IGameResourcesIconLoader>();
  container.Single<GameResourcesPropLoader>().As<IGameResourcesPropLoader>();
}

void CommonsInstaller::InstallBindings(InjectionContainer& container) {
  // Called for its effect alone; the returned system is not used here.
  SystemOf<MainThreadContext>();
  container.SingleOnNewObject<SceneObjectPoolContainer>();
  container.Single<SceneObjectPoolService>().As<ISceneObjectPoolService>();
  container.Single<JsonSerializerAdapter>().As<IJsonSerializer>();
  container.Single<MessengerService>().As<IMessengerService>();
  // This and the destroyer are bound under their own types, since consumers such as
  // `CharacterCardLoader` take the class itself and its virtual methods are the seam.
  container.Single<ObjectInstantiateWrapper>();
  container.Single<SceneObjectDestroyer>();
  // `MarketplaceRedirector` gets this opener through the service locator when no other is stored
  // in the slot.
  container.Single<SystemLinkOpener>().As<ILinkOpener>();
  container.SingleOnNewObject<SceneService>().As<ISceneService>();
}

void UiInstaller::InstallBindings(InjectionContainer& container) {
  container.SingleFromAsset<UiRepository>("UI/UISettings");
  // The smallest `int` puts the screen service ahead of any larger order. Another service given
  // the same value would tie with it.
  container.SingleFromTemplate<UiService>("UI/UIService")
      .As<IUiService>()
      .InitializeOrder(std::numeric_limits<int>::min());
  // Has no interface binding: it is a consumer of the messenger and the screen service.
  container.Single<AndroidButtonListener, IMessengerService, IUiService>();
}

}  // namespace Zendra::Vantorra::Game
